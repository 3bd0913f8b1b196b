#pragma once

#include <span>
#include <vector>

#include "engine/graphics/modelling/Surface.h"

namespace vantor {

/// One span of a smooth curve through unevenly spaced values: from `values[1]` to `values[2]`, with their neighbours
/// on either side. `lengths` are the three gaps; a gap of 0 makes a corner, or an end.
template <class T>
T Spline(const std::array<T, 4>& values, Vec3 lengths, float t) {
    const T leaving = (values[2] - values[0]) * (lengths[1] / (lengths[0] + lengths[1]));
    const T arriving = (values[3] - values[1]) * (lengths[1] / (lengths[1] + lengths[2]));
    return Lerp(values[1], values[2], SmoothStep(t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

/// How many straight pieces that span needs to look round at this level of detail.
int SplineSteps(const std::array<Vec3, 4>& points, float detail);

/// A smooth curve through `points`, with a corner wherever one is written twice.
std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, bool closed, float detail);

/// The corners of a closed outline, anticlockwise and without repeats. Empty if it has fewer than three.
std::vector<Vec2> ClosedOutline(std::span<const Vec2> points, bool curved, float detail);

/// How many sides a circle needs to look round at this level of detail; always even.
int CircleSides(float radius, float detail);

/// The point at `turn` (0 to 1) of a unit circle that `boxiness` (0 to 1) swells towards a square.
Vec2 CirclePoint(float turn, float boxiness = 0);

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

/// Triangles that fill a simple anticlockwise outline.
std::vector<Surface::Triangle> Triangulate(std::span<const Vec2> outline);

}  // namespace vantor
