#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace vantor {

/// Raises the point to `clearance` above the ground, if there is ground above or below it and the point is lower.
Vec3 ClampToGround(Vec3 point, LayerMask groundLayer, float clearance);

}  // namespace vantor
