// Fighters: two soft bands of light, a rim and a highlight, and an ink line round them.
//   _Softness      the width of the step from shade to light
//   _Rim           the strength of the rim light
//   _Highlight     the strength of the highlight on a shape with a gloss of 1
//   _OutlineWidth  in world units; 0 saves the pass
//   _WidestOutline as a share of the picture's height, for close-ups
//   _OutlineColor  its alpha is how far it covers a darkened colour of the shape itself
#include "Frame.glsl"

#ifdef OUTLINE
flat VARYING vec3 vInk;
#else
VARYING vec3 vNormal;
VARYING vec3 vColor;
VARYING vec2 vFinish;
flat VARYING vec3 vToEye;
flat VARYING vec4 vHalfway;  // w: visibility
#endif

#ifdef VERTEX
#include "MeshVertex.glsl"

uniform float _OutlineWidth;
uniform float _WidestOutline;
uniform vec4 _OutlineColor;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(uEye.xyz - world);
#ifdef OUTLINE
    // The back faces of a slightly larger body. Set back a little, so that shapes that merely touch get no line.
    float distance = dot(world - uEye.xyz, uViewForward.xyz);
    float pixel = 2.0 * distance * length(uViewUp.xyz) / uLens.w;
    float width = clamp(_OutlineWidth, pixel * uLens.w / 700.0, pixel * uLens.w * _WidestOutline) * aFinish.z;
    vec3 hull = world + normal * width - toEye * _OutlineWidth;

    // Under the soles it slides up the line of sight, out of the ground.
    hull = mix(hull, uEye.xyz, clamp((0.005 - hull.y) / max(uEye.y - hull.y, 1e-3), 0.0, 0.03));
    gl_Position = uViewProjection * vec4(hull, 1.0);
    vInk = mix(uFogColor.rgb, mix(aColor.rgb * 0.45, _OutlineColor.rgb, _OutlineColor.a), Visibility(distance));
#else
    gl_Position = uViewProjection * vec4(world, 1.0);
    vNormal = normal;
    vColor = aColor.rgb;
    vFinish = aFinish.xy;
    vToEye = toEye;
    vHalfway = vec4(normalize(toEye + uToLight.xyz), Visibility(gl_Position.w));
#endif
}

#else
uniform float _Softness;
uniform float _Rim;
uniform float _Highlight;
out vec4 oColor;

void main() {
#ifdef OUTLINE
    oColor = vec4(vInk, 1.0);
#else
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uToLight.xyz);
    float lit = smoothstep(0.12 - _Softness, 0.12 + _Softness, facing) * (0.7 + 0.4 * facing);

    // Shade deepens a colour instead of greying it, and takes only a part of the sky's hue.
    vec3 ambient = AmbientLight(normal);
    vec3 shade = mix(ambient, ambient.ggg * vec3(1.08, 0.96, 1.04), 0.55) * (vColor * 0.4 + 0.76);
    vec3 color = vColor * mix(shade, uLightFromAbove.rgb + uKeyLight.rgb, lit);

    float edge = smoothstep(0.56, 0.8, 1.0 - dot(normal, vToEye)) * clamp(0.75 - facing * 0.55 + normal.y * 0.45, 0.0, 1.0);
    color += uRimLight.rgb * (vColor * 0.55 + 0.45) * (edge * _Rim);
    color += smoothstep(0.955, 0.985, dot(normal, vHalfway.xyz)) * vFinish.y * _Highlight;

    oColor = vec4(mix(uFogColor.rgb, mix(color, vColor, vFinish.x), vHalfway.w), 1.0);
#endif
}
#endif
