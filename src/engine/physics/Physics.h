#pragma once

#include <optional>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace vantor {

/// Questions about the enabled colliders of some layers, triggers included, as their objects stand right now.
namespace Physics {

/// The nearest point at which the ray enters a collider. One that the ray starts inside does not count.
std::optional<Vec3> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

/// Whether the sphere touches any collider.
bool CheckSphere(Vec3 center, float radius, LayerMask layers);

}  // namespace Physics
}  // namespace vantor
