// The source image as it is.
#ifdef VERTEX
#include "Fullscreen.glsl"

void main() {
    gl_Position = vec4(FullscreenCorner() * 2.0 - 1.0, 0.0, 1.0);
}

#else
uniform sampler2D uSource;
out vec4 oColor;

void main() {
    oColor = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0);
}
#endif
