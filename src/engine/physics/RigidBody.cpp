#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace vantor {

void RigidBody::Describe(Fields& fields) {
    fields("_mass", _mass)("_friction", _friction)("_isKinematic", _isKinematic);
    fields.InRange("_linearDamping", _linearDamping, 0, 1).InRange("_angularDamping", _angularDamping, 0, 1);
    fields.Check(_mass > 0, "_mass", "must be positive");
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    _pendingImpulse = Vec3(0);
    if (auto* collider = Sibling<Collider>()) collider->Invalidate();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!_isKinematic) _pendingImpulse += impulse;
}

}  // namespace vantor
