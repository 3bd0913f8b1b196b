/*
 * Carries boxes between spaces and tests them against the planes of a view, working from centre
 * and half-size instead of eight corners.
 */
#include "engine/graphics/Bounds.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace vantor {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach{0};
    // Absolute values add up the worst case: half-size (1, 1, 0) turned 45 degrees about z reaches
    // 1.41 along x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x, y, z <= w; each plane is one of these bounds, positive inside.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 reach = bounds.Size() / 2.0f;
    // The second term is the box's extent towards the inside. Only the sign counts, so the planes
    // need no normalising.
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0; });
}

}  // namespace vantor
