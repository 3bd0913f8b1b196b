/*
 * Makes the outlines that modelled shapes are built from, and fills them with triangles. Curves
 * are split into more pieces where they bend more, and `detail` scales that number. Closed
 * outlines are cleaned of repeats and turned anticlockwise, which the triangulation relies on to
 * tell a convex corner from a hollow one.
 */
#include "engine/graphics/modelling/Curves.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vantor {
namespace {

constexpr float DEGREES_PER_STEP = 18;
constexpr float SIDES_AT_UNIT_RADIUS = 46;  // keeps a chord within about 2 mm of its arc
constexpr float FEWEST_SIDES = 8;
constexpr float MOST_SIDES = 24;
constexpr float SQUAREST_EXPONENT = 8;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Bend(Vec3 from, Vec3 corner, Vec3 to) {
    // A repeated point marks a corner or an end, where there is no direction to measure.
    if (from == corner || corner == to) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(corner - from), Normalized(to - corner)), -1.f, 1.f)));
}

}  // namespace

int SplineSteps(const std::array<Vec3, 4>& points, float detail) {
    const float bend = std::max(Bend(points[0], points[1], points[2]), Bend(points[1], points[2], points[3]));
    // At detail 1 a bend of 45 degrees gives 2.5 and so 3 pieces; a straight span still gets one.
    return std::max(static_cast<int>(std::ceil(bend / DEGREES_PER_STEP * detail)), 1);
}

std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, bool closed, float detail) {
    const auto count = std::ssize(points);
    const auto at = [&](std::ptrdiff_t i) {
        // A closed curve wraps round, with `count` added so that -1 becomes the last point. An
        // open one repeats its end point, and the gap of 0 tells `Spline` that the curve ends
        // there.
        return Vec3(points[closed ? (i + count) % count : std::clamp<std::ptrdiff_t>(i, 0, count - 1)], 0);
    };

    std::vector<Vec2> curve;
    for (std::ptrdiff_t i = 0; i < count - (closed ? 0 : 1); ++i) {
        const std::array span{at(i - 1), at(i), at(i + 1), at(i + 2)};
        const Vec3 lengths(distance(span[0], span[1]), distance(span[1], span[2]), distance(span[2], span[3]));
        // A point written twice has no span of its own; it only makes the spans on either side end
        // in a corner.
        const int steps = lengths[1] > 0 ? SplineSteps(span, detail) : 0;
        for (int step = 0; step < steps; ++step) {
            // Each span gives its start but not its end, which the next one supplies. Only an open
            // curve then lacks its last point.
            curve.emplace_back(Spline(span, lengths, static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

std::vector<Vec2> ClosedOutline(std::span<const Vec2> points, bool curved, float detail) {
    std::vector<Vec2> outline = curved ? SmoothCurve(points, true, detail) : std::vector(points.begin(), points.end());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    // `unique` compares neighbours in the list only, so a repeat across the seam is removed here.
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) return {};
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

int CircleSides(float radius, float detail) {
    // The gap between chord and arc grows with the radius and shrinks with the square of the
    // number of sides, hence the root. A radius of 0.09 gives 13.8, which becomes 14 at detail 1.
    // Detail is applied after the limits and may pass them, but never below 4 sides.
    const float sides = std::clamp(SIDES_AT_UNIT_RADIUS * std::sqrt(radius), FEWEST_SIDES, MOST_SIDES) * detail;
    return 2 * std::max(static_cast<int>(std::round(sides / 2)), 2);
}

Vec2 CirclePoint(float turn, float boxiness) {
    const float angle = 2 * PI * (turn - std::floor(turn));
    const Vec2 point(std::cos(angle), std::sin(angle));
    if (boxiness <= 0) return point;
    // The exponent runs from 2, a circle, to 8 at full boxiness. There the point at 45 degrees
    // moves from 0.707 to about 0.917 on both axes, while those on the axes stay at 1.
    const float exponent = 2 / Lerp(1.0f, 2 / SQUAREST_EXPONENT, boxiness);
    return point /
           std::pow(std::pow(std::abs(point.x), exponent) + std::pow(std::abs(point.y), exponent), 1 / exponent);
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // Twice the signed area of the triangles between the origin and each edge; what lies outside
    // the outline cancels out.
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<Surface::Triangle> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return Surface::Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](Surface::Triangle corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear turns left and has no other corner inside it or on its border. Positions are
        // compared rather than indices, so a corner that coincides with one of the ear's own does
        // not block it.
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<Surface::Triangle> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself runs out of ears; it then loses its last corner, so that the loop ends.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        // `ear` counts within `left`, while the triangle holds indices into the outline. Each pass
        // gives one triangle and removes one corner, so n corners make n - 2 triangles.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace vantor
