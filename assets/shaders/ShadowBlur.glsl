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
    vec2 across = texel * vec2(1.3, 0.45);
    vec2 along = texel * vec2(-0.45, 1.3);
    vec2 sum = texture(uSource, vPoint + across).rg + texture(uSource, vPoint - across).rg +
               texture(uSource, vPoint + along).rg + texture(uSource, vPoint - along).rg;

    // The scenery's shadows are the lighter, so that a fighter who stands in one still has his own.
    vec2 inset = min(vPoint, 1.0 - vPoint);
    oColor = vec4(max(sum.r * 0.7, sum.g) * 0.25 * smoothstep(0.005, 0.05, min(inset.x, inset.y)));
}
#endif
