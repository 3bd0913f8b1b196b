#pragma once

#include <array>

#include "recognition/Stroke.h"

/// Turns a stroke into the stroke model's input. `normalize` in tools/train is its twin: change both or neither.
namespace vantor::GestureNormalizer {

inline constexpr std::size_t SAMPLE_COUNT = 32;

/// x0, y0, z0, x1, y1, z1, ...
using Samples = std::array<float, 3 * SAMPLE_COUNT>;

/// Samples the stroke evenly along its length, moves its start to the origin and scales it so that the longest side of
/// its box is 1. All zeros for fewer than two points, or for points that coincide.
Samples Normalize(Stroke points);

}  // namespace vantor::GestureNormalizer
