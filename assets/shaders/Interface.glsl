// A quad of the interface, plain or TEXTURED. Colours are premultiplied.
VARYING vec2 vPoint;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;

void main() {
    vPoint = aPoint;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}

#else
uniform sampler2D uSource;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = texture(uSource, vPoint) * vColor;
#else
    oColor = vColor;
#endif
}
#endif
