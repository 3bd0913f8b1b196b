// Flattens a mesh onto the ground along the light, into a shadow map.
#include "Frame.glsl"

#ifdef VERTEX
#include "MeshVertex.glsl"

uniform vec4 uArea;

void main() {
    // Depth is height, so that the near plane cuts off what lies under the ground.
    vec3 world = WorldPosition();
    gl_Position = vec4((ShadowPoint(world) * uArea.xy + uArea.zw) * 2.0 - 1.0, world.y / 100.0 - 1.0, 1.0);
}

#else
out vec4 oColor;

void main() {
    oColor = vec4(1.0);
}
#endif
