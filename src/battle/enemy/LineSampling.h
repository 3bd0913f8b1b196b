#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

/// The least distance between the points of an enemy's line.
inline constexpr float MIN_SPACING = 0.12f;

/// The first point, and each later one that lies at least `MIN_SPACING` from the last one kept.
std::vector<Vec3> ThinLine(std::span<const Vec3> points);

/// The same line as evenly spaced points, both ends among them. A line of next to no length is returned as it is.
std::vector<Vec3> ResampleLine(std::span<const Vec3> points, float samplesPerUnit);

}  // namespace vantor
