// A ribbon, in two passes: all of its outline and then all of its fill, so that where it crosses itself it merges.
#include "Frame.glsl"

VARYING vec3 vPlace;  // the offset from the spine in half widths, and the progress along it

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aPlace;

void main() {
    vPlace = aPlace;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else
uniform vec2 uBand;  // the offsets between which this pass paints
uniform vec4 uStartColor;
uniform vec4 uEndColor;
uniform vec4 uCoreColor;
uniform float uOpacity;
out vec4 oColor;

void main() {
    float offset = length(vPlace.xy);
    float pixel = max(length(vec2(dFdx(vPlace.y), dFdy(vPlace.y))), 1e-4) * 1.2;
    float cover = clamp(min(uBand.y - offset, offset - uBand.x + pixel * 1.4) / pixel, 0.0, 1.0);

    vec4 color = mix(uStartColor, uEndColor, vPlace.z);
    color.rgb = mix(color.rgb, uCoreColor.rgb, uCoreColor.a * (1.0 - smoothstep(0.05, 0.5, offset / uBand.y)));
    oColor = vec4(color.rgb, color.a * cover * uOpacity);
}
#endif
