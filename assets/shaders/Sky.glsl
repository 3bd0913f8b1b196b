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

// Over how much of the ray's height the horizon's colour turns into the ground's. Below that nothing is drawn, since the
// renderer has cleared the image to that colour.
const float HAZE_DEPTH = 0.08;

VARYING vec3 vRay;      // z: its height as a share of _Height
VARYING vec2 vFromSun;  // on the screen, so that the disc stays round in a corner of it
flat VARYING vec3 vScales;  // one over a pixel, one over the glow's size, and how far off the crescent's bite lies

uniform float _SunSize;

#ifdef VERTEX
#include "Fullscreen.glsl"

uniform float _Height;
uniform vec3 _SunDirection;
uniform float _GlowSize;
uniform float _Crescent;

void main() {
    vec2 corner = FullscreenCorner() * 2.0 - 1.0;
    float lowest = -(HAZE_DEPTH + uViewForward.y + abs(uViewRight.y)) / max(uViewUp.y, 1e-3);
    corner.y = max(corner.y, min(lowest, 1.0));
    gl_Position = vec4(corner, 1.0, 1.0);

    vec3 ray = uViewForward.xyz + uViewRight.xyz * corner.x + uViewUp.xyz * corner.y;
    vRay = vec3(ray.xy, ray.y / max(_Height, 1e-3));

    float ahead = dot(_SunDirection, uViewForward.xyz);
    vec3 fromSun = ray - _SunDirection / max(ahead, 1e-3);
    vFromSun = vec2(dot(fromSun, normalize(uViewRight.xyz)), dot(fromSun, normalize(uViewUp.xyz)));
    if (ahead <= 0.0) vFromSun = vec2(100.0);
    vScales = vec3(uLens.w / (2.0 * length(uViewUp.xyz)), 1.0 / max(_GlowSize, 1e-3),
                   _SunSize * mix(2.1, 0.25, sqrt(_Crescent)));
}

#else
uniform vec4 _GroundColor;
uniform vec4 _HorizonColor;
uniform vec4 _MiddleColor;
uniform vec4 _TopColor;
uniform vec4 _SunColor;
uniform vec4 _GlowColor;
uniform float _Stars;
out vec4 oColor;

// One star in some of the cells of a lattice.
float Starlight(vec2 ray) {
    vec2 place = ray * 46.0;
    vec3 random = fract(floor(place).xyx * vec3(0.1031, 0.103, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    vec2 offset = fract(place) - (random.xy * 0.7 + 0.15);
    float twinkle = 0.6 + 0.8 * abs(fract(uEye.w * 0.3 + random.x * 7.0) - 0.5);
    return clamp((random.z - 0.6) * 3.0 - dot(offset, offset) * 190.0, 0.0, 1.0) * twinkle;
}

void main() {
    float rise = clamp(vRay.z, 0.0, 1.0);
    vec3 color = mix(mix(_HorizonColor.rgb, _MiddleColor.rgb, rise), mix(_MiddleColor.rgb, _TopColor.rgb, rise), rise);

    float angle = length(vFromSun);
    float glow = max(1.0 - angle * vScales.y, 0.0);
    color += (1.0 - color) * _GlowColor.rgb * (glow * glow * _GlowColor.a);

    float disc = clamp((_SunSize - angle) * vScales.x, 0.0, 1.0);
#ifdef STARS
    color += Starlight(vRay.xy) * _Stars * rise * (1.0 - disc);
#endif
    float unbitten = clamp((length(vFromSun - vec2(0.92, 0.4) * vScales.z) - _SunSize) * vScales.x, 0.0, 1.0);
    color = mix(color, _SunColor.rgb, disc * unbitten * _SunColor.a);
    oColor = vec4(mix(color, _GroundColor.rgb, clamp(vRay.y / -HAZE_DEPTH, 0.0, 1.0)), 1.0);
}
#endif
