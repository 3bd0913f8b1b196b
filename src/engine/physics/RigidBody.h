#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Lets physics move its object, with the shape of the solid collider beside it. While it is kinematic, the collider
/// follows the object instead.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsKinematic() const { return _isKinematic; }

    /// A body that is let go starts at rest, from its object's pose at the next physics step.
    void SetKinematic(bool isKinematic);

    /// Changes the velocity by `impulse` / mass at the next physics step. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);

private:
    friend class PhysicsProxy;

    float _mass = 1;
    float _friction = 0.8f;
    float _linearDamping = 0.05f;  // the share of its velocity that the body loses in a second
    float _angularDamping = 0.5f;
    bool _isKinematic = false;
    Vec3 _pendingImpulse{0};
};

}  // namespace vantor
