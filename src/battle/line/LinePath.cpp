/*
 * Samples a polyline by arc length, using running distances that the constructor sums once. Both
 * samplers find their segment by binary search in those sums.
 */
#include "battle/line/LinePath.h"

#include <algorithm>

#include "engine/graphics/LineRenderer.h"

namespace vantor {

LinePath::LinePath(std::span<const Vec3> points) : _points(points.begin(), points.end()), _distances(points.size()) {
    // Points (0, 0, 0), (3, 4, 0) and (3, 10, 0) give the distances 0, 5 and 11.
    for (std::size_t i = 1; i < _points.size(); ++i) {
        _distances[i] = _distances[i - 1] + glm::distance(_points[i - 1], _points[i]);
    }
}

LinePath::LinePath(const LineRenderer& renderer) : LinePath(renderer.Positions()) {}

Vec3 LinePath::GetPositionAtDistance(float distance) const {
    if (_points.size() < 2) return _points.empty() ? Vec3(0) : _points.front();
    const std::size_t segment = FindSegment(distance);
    const float length = _distances[segment + 1] - _distances[segment];
    // Happens when the path ends in repeated points; dividing by the length would then be a
    // division by zero.
    if (length <= 0) return _points[segment];
    return Lerp(_points[segment], _points[segment + 1], (distance - _distances[segment]) / length);
}

Vec3 LinePath::GetDirectionAtDistance(float distance) const {
    if (_points.size() < 2) return FORWARD;
    const std::size_t segment = FindSegment(distance);
    const Vec3 direction = Normalized(_points[segment + 1] - _points[segment]);
    return direction == Vec3(0) ? FORWARD : direction;
}

std::size_t LinePath::FindSegment(float distance) const {
    // The search leaves out the first and last distances, so `segment + 1` is a valid index. With
    // distances 0, 5 and 11, a distance of 3 gives segment 0, while 5, 7 and 20 give segment 1.
    const auto firstJoint = _distances.begin() + 1;
    return std::upper_bound(firstJoint, _distances.end() - 1, std::max(distance, 0.0f)) - firstJoint;
}

}  // namespace vantor
