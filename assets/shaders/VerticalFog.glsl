// Height fog, as an image effect that blends: each pixel's place in the world is found from its depth.
//   _CamFrustum      its rows are the rays to the near plane's corners, clockwise from the top left
//   _CameraToWorld
//   _FogColor
//   _FogStartHeight  the fog is thickest at and below this height
//   _FogEndHeight    and gone at this one
//   _FogDensity
#include "Frame.glsl"

VARYING float vRise;  // of this pixel's ray, for each unit of depth

#ifdef VERTEX
#include "Fullscreen.glsl"

uniform mat4 _CamFrustum;

void main() {
    vec2 corner = FullscreenCorner();
    vec4 heights = _CamFrustum[1];
    vRise = (heights.w + (heights.z - heights.w) * corner.x + (heights.x - heights.w) * corner.y) / uLens.x;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

#else
uniform highp sampler2D uDepth;
uniform mat4 _CameraToWorld;
uniform vec4 _FogColor;
uniform float _FogStartHeight;
uniform float _FogEndHeight;
uniform float _FogDensity;
out vec4 oColor;

// Mist needs some air to show in, which keeps the fighters clearer than what lies behind them.
const float THICKENING = 0.08;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float depth = uLens.x * uLens.y / mix(uLens.y, uLens.x, texelFetch(uDepth, pixel, 0).r);
    float height = _CameraToWorld[3].y + vRise * depth;
    float thinning = smoothstep(0.0, 1.0, (height - _FogStartHeight) / max(_FogEndHeight - _FogStartHeight, 1e-3));
    float fog = _FogDensity * _FogColor.a * (1.0 - thinning) * (1.0 - exp2(-depth * THICKENING));
    oColor = vec4(_FogColor.rgb, fog);
}
#endif
