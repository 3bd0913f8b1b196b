#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace vantor {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;  // a tenth of the way
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_DECAY = 10;

float InBack(float t) {
    return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
}

// A fall and three hops, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
    constexpr float FALLS_IN_ALL = 2.75f;
    float time = t * FALLS_IN_ALL + 1;
    float halfHop = 1;
    while (time > 2 * halfHop && halfHop > 0.125f) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    return 1 - time * (2 * halfHop - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutElastic: return 1 - std::exp2(-ELASTIC_DECAY * t) * std::cos(2 * PI * t / ELASTIC_PERIOD);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace vantor
