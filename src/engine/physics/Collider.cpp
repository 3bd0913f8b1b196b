/*
 * Gives a collider a proxy in the physics world while it is enabled, and has that proxy start over
 * when the collider changes.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace vantor {

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    // Only a solid collider gets a body, so a real change has to rebuild the proxy.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Invalidate();
}

void Collider::Invalidate() {
    if (_proxy) _proxy->Invalidate();
}

float Collider::RadiusScale(Vec3 scale) {
    // A scale of (1, -3, 2) gives 3.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void Collider::OnEnable() {
    _proxy = &PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*std::exchange(_proxy, nullptr));
}

void Collider::OnDrawGizmos(Gizmos& gizmos) const {
    if (_proxy) _proxy->Outline(gizmos);
}

}  // namespace vantor
