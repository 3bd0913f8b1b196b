// Arenas. They fill most of the screen, so they are lit for each vertex and a fragment does little but fog.
//   _Sway       how far a shape with a sway of 1 moves, in world units
//   _SwaySpeed  radians a second
//   _ClearOfFog 1 for things that shine through the fog, or belong to the sky
#include "Frame.glsl"

VARYING vec4 vColor;
VARYING float vDepth;
#ifdef RECEIVES_SHADOWS
VARYING vec2 vShadowPoint;
#endif

#ifdef VERTEX
#include "MeshVertex.glsl"

uniform vec3 _Sway;
uniform float _SwaySpeed;
uniform float _ClearOfFog;

void main() {
    vec3 world = WorldPosition();
    world += _Sway * (aFinish.w * sin(uEye.w * _SwaySpeed + world.x * 0.9 + world.z * 0.7));
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec3 normal = WorldNormal();
    vec3 light = AmbientLight(normal) + uKeyLight.rgb * smoothstep(-0.2, 0.85, dot(normal, uToLight.xyz));
    vColor = vec4(aColor.rgb * mix(light, vec3(1.0), aFinish.x), aColor.a);
    vDepth = gl_Position.w * (1.0 - _ClearOfFog);
#ifdef RECEIVES_SHADOWS
    vShadowPoint = ShadowPoint(world);
#endif
}

#else
uniform sampler2D uShadows;
out vec4 oColor;

void main() {
    vec3 color = vColor.rgb;
#ifdef RECEIVES_SHADOWS
    color *= mix(vec3(1.0), uShadowTint.rgb, texture(uShadows, vShadowPoint).r);
#endif
    oColor = vec4(mix(uFogColor.rgb, color, Visibility(vDepth)), vColor.a);
}
#endif
