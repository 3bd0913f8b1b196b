// Flattens a mesh onto the ground along the light, into a shadow map.
#ifdef VERTEX
#include "MeshVertex.glsl"

uniform mat4 uToMap;
uniform float uSwell;

void main() {
    gl_Position = uToMap * vec4(WorldPosition() + WorldNormal() * uSwell, 1.0);
}

#else
out vec4 oColor;

void main() {
    oColor = vec4(1.0);
}
#endif
