/*
 * Measures a stroke in one pass over its points, without changing or storing them.
 */
#include "recognition/Stroke.h"

#include <algorithm>
#include <cmath>

namespace vantor {

// True for an empty stroke.
bool IsFinite(Stroke points) {
    return std::ranges::all_of(
        points, [](Vec3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); });
}

Vec3 Extents(Stroke points) {
    if (points.empty()) return Vec3(0);
    // Starting from a real point keeps the origin out of the box.
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return max - min;
}

float ArcLength(Stroke points) {
    float length = 0;
    // Points (0,0,0), (3,4,0), (3,0,0) give 5 + 4 = 9; a single point gives 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace vantor
