// Softens a shadow map, and fades it out towards its border, which is what lookups beyond it find.
VARYING vec2 vPoint;

#ifdef VERTEX
#include "Fullscreen.glsl"

void main() {
    vPoint = FullscreenCorner();
    gl_Position = vec4(vPoint * 2.0 - 1.0, 0.0, 1.0);
}

#else
uniform sampler2D uSource;
out vec4 oColor;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(uSource, 0));
    float sum = texture(uSource, vPoint + texel * vec2(1.4, 0.5)).r + texture(uSource, vPoint + texel * vec2(-0.5, 1.4)).r +
                texture(uSource, vPoint - texel * vec2(1.4, 0.5)).r + texture(uSource, vPoint - texel * vec2(-0.5, 1.4)).r;
    vec2 inset = min(vPoint, 1.0 - vPoint);
    oColor = vec4(sum * 0.25 * smoothstep(0.005, 0.05, min(inset.x, inset.y)));
}
#endif
