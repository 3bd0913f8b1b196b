// Particles and the debug view's outlines: a tinted texture. Colours are premultiplied, so that a low alpha adds light.
#include "Frame.glsl"

VARYING vec2 vPoint;
flat VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;

void main() {
    vPoint = aPoint;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else
uniform sampler2D uSource;
out vec4 oColor;

void main() {
    oColor = texture(uSource, vPoint) * vColor;
}
#endif
