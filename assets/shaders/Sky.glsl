// The sky. A portrait camera sees only its lowest twenty degrees or so, which is where the gradient lies.
//   _GroundColor, _HorizonColor, _MiddleColor, _TopColor   from below the horizon upwards
//   _Height          the sine of the angle at which the top colour is reached
//   _SunDirection    towards the sun or moon
//   _SunSize         its radius, in radians; 0 for none
//   _SunColor
//   _Crescent        0 for a full disc, up to 1 for a thin moon
//   _GlowColor       the halo round it; alpha is its strength
//   _GlowSize        in radians
//   _Stars           their brightness
// The engine lights the scene from the colours above, and from these:
//   _LightDirection  towards the key light, which need not come from the sun: fighters look best lit from the front
//   _LightColor
//   _Ambient         the brightness of the shade
#include "Frame.glsl"

VARYING vec3 vRay;

#ifdef VERTEX
#include "Fullscreen.glsl"

void main() {
    vec2 corner = FullscreenCorner() * 2.0 - 1.0;
    vRay = uViewForward.xyz + uViewRight.xyz * corner.x + uViewUp.xyz * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else
uniform vec4 _GroundColor;
uniform vec4 _HorizonColor;
uniform vec4 _MiddleColor;
uniform vec4 _TopColor;
uniform float _Height;
uniform vec3 _SunDirection;
uniform float _SunSize;
uniform vec4 _SunColor;
uniform float _Crescent;
uniform vec4 _GlowColor;
uniform float _GlowSize;
uniform float _Stars;
out vec4 oColor;

// One star in some of the cells of a lattice.
float Starlight(vec3 ray) {
    vec2 place = ray.xy * 46.0;
    vec3 random = fract(floor(place).xyx * vec3(0.1031, 0.103, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    vec2 offset = fract(place) - (random.xy * 0.7 + 0.15);
    float twinkle = 0.6 + 0.8 * abs(fract(uEye.w * 0.3 + random.x * 7.0) - 0.5);
    return clamp((random.z - 0.6) * 3.0 - dot(offset, offset) * 190.0, 0.0, 1.0) * twinkle;
}

void main() {
    vec3 ray = normalize(vRay);
    float height = ray.y / max(_Height, 1e-3);
    float rise = clamp(height, 0.0, 1.0);
    vec3 color = mix(mix(_HorizonColor.rgb, _MiddleColor.rgb, rise), mix(_MiddleColor.rgb, _TopColor.rgb, rise), rise);
    color = mix(color, _GroundColor.rgb, clamp(-height * 2.0, 0.0, 1.0));

    // Measured on the screen, so that the disc stays round in a corner of it.
    vec3 fromSun = vRay - _SunDirection / max(dot(_SunDirection, uViewForward.xyz), 1e-3);
    float angle = length(fromSun);
    float glow = max(1.0 - angle / max(_GlowSize, 1e-3), 0.0);
    color += (1.0 - color) * _GlowColor.rgb * (glow * glow * _GlowColor.a);

    float pixel = 2.0 * length(uViewUp.xyz) / uLens.w;
    float disc = clamp((_SunSize - angle) / pixel, 0.0, 1.0);
#ifdef STARS
    color += Starlight(ray) * _Stars * rise * (1.0 - disc);
#endif
    float bite = length(fromSun - vec3(0.92, 0.4, 0.0) * (_SunSize * mix(2.1, 0.25, sqrt(_Crescent))));
    oColor = vec4(mix(color, _SunColor.rgb, disc * _SunColor.a * clamp((bite - _SunSize) / pixel, 0.0, 1.0)), 1.0);
}
#endif
