/*
 * Turns a stroke shape and a target offset into 32 points, by sampling one formula per shape at
 * even steps of t. Heights scale with the target's horizontal distance, within limits.
 */
#include "playtest/StrokeShapes.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr int POINT_COUNT = 32;
constexpr float WAVE_CYCLES = 2;

Vec2 PointAt(StrokeShape shape, Vec2 target, float t) {
    const float width = std::abs(target.x);
    const auto share = [width](float factor, float least, float most) {
        // For Arch, a width of 2 gives a height of 0.6, while 10 would give 3 and is held to 1.2.
        return std::clamp(width * factor, least, most);
    };
    switch (shape) {
        case StrokeShape::Straight: return target * t;
        case StrokeShape::Arch: return target * t + Vec2(0, share(0.3f, 0.3f, 1.2f) * std::sin(PI * t));
        case StrokeShape::Scoop: {
            const float dip = share(0.1f, 0.15f, 0.4f) * std::sin(PI * t);
            // Halfway, x has covered about 82% but the rise only 6%. The end height ignores
            // target.y.
            return {target.x * (1 - std::pow(1 - t, 2.5f)), share(0.8f, 1.5f, 3) * std::pow(t, 4.0f) - dip};
        }
        case StrokeShape::Loop: {
            const float angle = 2 * PI * t;
            // Reaches the target at t = 0.5 and is back at zero at t = 1.
            return target * (1 - std::cos(angle)) * 0.5f + Vec2(0, share(0.35f, 0.5f, 1) * std::sin(angle));
        }
        case StrokeShape::Wave:
            return target * t + Vec2(0, share(0.18f, 0.3f, 0.6f) * std::sin(2 * PI * WAVE_CYCLES * t));
    }
    return target;
}

}  // namespace

std::vector<Vec2> TraceStroke(StrokeShape shape, Vec2 target) {
    std::vector<Vec2> offsets;
    // Starting at 1 leaves out the zero offset, and the last t is exactly 1.
    for (int i = 1; i <= POINT_COUNT; ++i)
        offsets.push_back(PointAt(shape, target, static_cast<float>(i) / POINT_COUNT));
    return offsets;
}

}  // namespace vantor
