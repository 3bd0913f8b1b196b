#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace vantor {

/// A box along the axes; empty until something is included.
struct Bounds {
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The least box that holds this one after the transform.
    Bounds Transformed(const Mat4& matrix) const;

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// What a view can see, in the space that its matrix to clip space starts from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May say yes for a box that lies just off a corner.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace vantor
