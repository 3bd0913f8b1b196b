/*
 * Checks a body's settings as they are read and sums the impulses given between physics steps. A
 * change of kinematic state drops that sum and invalidates the collider beside the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace vantor {

void RigidBody::Describe(Fields& fields) {
    fields("mass", _mass)("friction", _friction)("isKinematic", _isKinematic);
    fields.InRange("linearDamping", _linearDamping, 0, 1).InRange("angularDamping", _angularDamping, 0, 1);
    fields.Check(_mass > 0, "mass", "must be positive");
}

void RigidBody::SetKinematic(bool isKinematic) {
    // Setting the state it already has must not cost the body its waiting impulses.
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    _pendingImpulse = Vec3(0);
    if (auto* collider = Sibling<Collider>()) collider->Invalidate();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!_isKinematic) _pendingImpulse += impulse;
}

}  // namespace vantor
