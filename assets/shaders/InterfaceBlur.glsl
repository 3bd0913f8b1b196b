// A Gaussian blur over nine texels along uStep, read in five samples that fall between them.
VARYING vec2 vPoint;

#ifdef VERTEX
#include "Fullscreen.glsl"

void main() {
    vPoint = FullscreenCorner();
    gl_Position = vec4(vPoint * 2.0 - 1.0, 0.0, 1.0);
}

#else
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;

vec3 BothSides(float texels) {
    return texture(uSource, vPoint + uStep * texels).rgb + texture(uSource, vPoint - uStep * texels).rgb;
}

void main() {
    oColor = vec4(texture(uSource, vPoint).rgb * 0.2 + BothSides(1.41) * 0.3 + BothSides(3.29) * 0.1, 1.0);
}
#endif
