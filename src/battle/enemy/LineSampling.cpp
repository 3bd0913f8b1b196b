/*
 * Thins a line to a least spacing, or spreads points evenly along it.
 */
#include "battle/enemy/LineSampling.h"

#include <algorithm>
#include <cmath>

#include "battle/line/LinePath.h"

namespace vantor {

namespace {

constexpr float SHORTEST_RESAMPLED = 0.01f;

}  // namespace

std::vector<Vec3> ThinLine(std::span<const Vec3> points) {
    std::vector<Vec3> kept;
    for (Vec3 point : points) {
        // Measured from the last point kept, not from the previous one, so small steps add up
        // until one is kept.
        if (kept.empty() || glm::distance(point, kept.back()) >= MIN_SPACING) kept.push_back(point);
    }
    return kept;
}

std::vector<Vec3> ResampleLine(std::span<const Vec3> points, float samplesPerUnit) {
    const LinePath path(points);
    if (path.TotalLength() < SHORTEST_RESAMPLED) return {points.begin(), points.end()};
    // A length of 2 at 10 samples per unit gives 20 points, 2/19 apart. The minimum of 2 keeps the
    // division below from dividing by zero.
    const long count = std::max(std::lrint(path.TotalLength() * samplesPerUnit), 2L);
    const float spacing = path.TotalLength() / static_cast<float>(count - 1);
    std::vector<Vec3> samples(count);
    for (long i = 0; i < count; ++i) samples[i] = path.GetPositionAtDistance(spacing * static_cast<float>(i));
    return samples;
}

}  // namespace vantor
