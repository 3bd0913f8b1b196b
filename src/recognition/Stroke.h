#pragma once

#include <span>

#include "engine/core/Math.h"

namespace vantor {

/// The world points of a drawn line, in the order drawn. The shape lies mostly in x and y.
using Stroke = std::span<const Vec3>;

/// False when any coordinate is infinite or not a number.
bool IsFinite(Stroke points);

/// The size of the box round the points; zero when there are none.
Vec3 Extents(Stroke points);

/// The sum of the distances between consecutive points.
float ArcLength(Stroke points);

}  // namespace vantor
