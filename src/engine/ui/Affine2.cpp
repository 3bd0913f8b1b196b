/*
 * Builds, chains and inverts plane mappings, and finds the rectangles that they and overlaps give.
 */
#include "engine/ui/Affine2.h"

#include <cmath>

namespace vantor {

Affine2 Affine2::About(Vec2 pivot, Vec2 offset, float degrees, Vec2 scale) {
    const float angle = glm::radians(degrees);
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    Affine2 result{along * scale.x, Vec2(-along.y, along.x) * scale.y};
    // The origin is still zero here, so `Apply` only turns and scales. With pivot (10, 0), no
    // offset and scale 2 the origin becomes (-10, 0), which keeps the pivot in place.
    result.origin = pivot + offset - result.Apply(pivot);
    return result;
}

Affine2 Affine2::operator*(const Affine2& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

std::optional<Vec2> Affine2::ApplyInverse(Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    // A scale of zero on either axis ends up here, before the division.
    if (determinant == 0) return std::nullopt;
    point -= origin;
    return Vec2(point.x * y.y - point.y * y.x, point.y * x.x - point.x * x.y) / determinant;
}

Rect Affine2::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute values make the reach hold for any turn: a 4 by 2 rectangle turned by 90 degrees
    // reaches (1, 2).
    const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
    return {center - reach, center + reach};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // The outer maximum stops rectangles that lie apart from giving a negative size.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace vantor
