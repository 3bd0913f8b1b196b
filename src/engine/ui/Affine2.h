#pragma once

#include "engine/core/Math.h"

namespace vantor {

/// A mapping of the plane that keeps lines straight: where the two axes and the origin land.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales and turns about `pivot`, then moves. With y down, positive degrees turn clockwise.
    static Affine2 About(Vec2 pivot, Vec2 offset, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }

    /// `inner` first, then this.
    Affine2 operator*(const Affine2& inner) const;

    /// Nothing when the mapping flattens the plane.
    std::optional<Vec2> ApplyInverse(Vec2 point) const;

    /// The least upright rectangle round what becomes of `rect`.
    Rect Bounds(const Rect& rect) const;
};

/// What lies in both; it has no area when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

}  // namespace vantor
