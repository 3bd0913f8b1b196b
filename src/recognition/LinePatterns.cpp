/*
 * Scores strokes against four shapes by simple geometry, each scorer returning 0 as soon as a
 * stroke is too small or plainly wrong. The straight and diagonal scorers look at width and height
 * and ignore depth, while the oval measures distances in all three dimensions.
 */
#include "recognition/LinePatterns.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr float MIN_EXTENT = 0.1f;
constexpr float STRAY_PENALTY = 2;

constexpr float DIAGONAL_MIN_ASPECT = 0.4f;
constexpr float DIAGONAL_GAIN = 2.5f;
constexpr float DIAGONAL_MIN_REACH = 0.5f;  // of the box's diagonal

constexpr std::size_t OVAL_MIN_POINTS = 8;
constexpr float OVAL_MIN_LENGTH = 0.5f;
constexpr float OVAL_MIN_CLOSURE = 0.1f;
constexpr float OVAL_MIN_RADIUS = 0.1f;
constexpr float OVAL_GAP_PENALTY = 4;
constexpr float OVAL_SPREAD_PENALTY = 2;

float Straightness(float along, float across) {
    // A stroke 2 wide and 0.5 high scores 1 - 2 * 0.5 / 2 = 0.5 as a horizontal. The minimum
    // extent also prevents a division by zero.
    return along < MIN_EXTENT ? 0 : Clamp01(1 - STRAY_PENALTY * across / along);
}

template <class Measure>
auto Mean(Stroke points, Measure measure) {
    // Starts from zero in whatever type the measure returns, a vector or a float. The stroke must
    // not be empty.
    decltype(measure(points.front())) sum{0};
    for (const Vec3& point : points) sum += measure(point);
    return sum / static_cast<float>(points.size());
}

}  // namespace

float OvalPattern::Recognize(Stroke points) const {
    if (points.size() < OVAL_MIN_POINTS) return 0;

    const float length = ArcLength(points);
    if (length < OVAL_MIN_LENGTH) return 0;
    // A gap of a quarter of the length brings this to 0: with a length of 4, a gap of 0.5 gives
    // 0.5 and a gap of 1 gives 0.
    const float closure = Clamp01(1 - OVAL_GAP_PENALTY * glm::distance(points.front(), points.back()) / length);
    if (closure < OVAL_MIN_CLOSURE) return 0;

    const Vec3 center = Mean(points, [](Vec3 point) { return point; });
    const float radius = Mean(points, [&](Vec3 point) { return glm::distance(point, center); });
    if (radius < OVAL_MIN_RADIUS) return 0;
    const float variance = Mean(points, [&](Vec3 point) {
        const float deviation = glm::distance(point, center) - radius;
        return deviation * deviation;
    });
    // The standard deviation of the radius relative to its mean; an even circle gives 1, and a
    // spread of half the radius gives 0.
    const float circularity = Clamp01(1 - OVAL_SPREAD_PENALTY * std::sqrt(variance) / radius);
    return (closure + circularity) / 2;
}

float HorizontalStraightPattern::Recognize(Stroke points) const {
    const Vec3 size = Extents(points);
    return Straightness(size.x, size.y);
}

float VerticalStraightPattern::Recognize(Stroke points) const {
    const Vec3 size = Extents(points);
    return Straightness(size.y, size.x);
}

float DiagonalPattern::Recognize(Stroke points) const {
    const Vec2 size = Extents(points);
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    if (shorter < MIN_EXTENT) return 0;
    if (glm::length(Vec2(points.back() - points.front())) < DIAGONAL_MIN_REACH * glm::length(size)) return 0;
    // A box 1 wide and 0.6 high gives (0.6 - 0.4) * 2.5 = 0.5.
    return Clamp01((shorter / longer - DIAGONAL_MIN_ASPECT) * DIAGONAL_GAIN);
}

}  // namespace vantor
