// What every shader of the scene may know about the frame. It mirrors FrameUniforms in the renderer.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    vec4 uEye;          // w: game time in seconds
    vec4 uViewRight;    // these two reach the edges of the screen at a distance of 1
    vec4 uViewUp;
    vec4 uViewForward;
    vec4 uLens;         // near plane, far plane, width and height in pixels
    vec4 uToLight;
    vec4 uKeyLight;
    vec4 uLightFromAbove;
    vec4 uLightFromBelow;
    vec4 uRimLight;
    vec4 uFogColor;
    vec4 uFogCurve;
    vec4 uShadowTint;
    vec4 uShadowArea;   // from the ground's x and z to the shadow map: scale in xy, offset in zw
};

// The share of a surface that shows through the fog at this distance along the camera's axis.
float Visibility(float depth) {
    return clamp(uFogCurve.x * depth + uFogCurve.y, 0.0, 1.0) * exp2((uFogCurve.z + uFogCurve.w * depth) * depth);
}

vec3 AmbientLight(vec3 normal) {
    return mix(uLightFromBelow.rgb, uLightFromAbove.rgb, normal.y * 0.5 + 0.5);
}

// Where the light that passes a point meets the ground, on the shadow map.
vec2 ShadowPoint(vec3 world) {
    return (world.xz - uToLight.xz * (world.y / uToLight.y)) * uShadowArea.xy + uShadowArea.zw;
}
