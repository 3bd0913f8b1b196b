#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace vantor {

/// The ways in which people draw from a limb into an opponent.
enum class StrokeShape {
    Straight,
    Arch,   // up and over
    Scoop,  // along and then up through the target
    Loop,   // out to the target and back
    Wave,
};

/// The offsets from the limb of such a stroke, in world units, for a target at that offset.
std::vector<Vec2> TraceStroke(StrokeShape shape, Vec2 target);

}  // namespace vantor
