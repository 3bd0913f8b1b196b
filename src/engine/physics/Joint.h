#pragma once

#include "engine/core/Component.h"

namespace vantor {

class RigidBody;

/// Pins the rigid body beside it, at its object's origin, to the nearest rigid body above it in the hierarchy.
///
/// The limits are degrees about the object's x, y and z axes, counted from the local rotation that it was created with.
/// Those about y must stay within a quarter turn, so y should run along the bone.
class Joint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Empty when no object above had a rigid body at creation.
    Handle<RigidBody> ConnectedBody() const { return _connectedBody; }

private:
    friend class PhysicsProxy;

    void OnCreate() override;

    Vec3 _minAngles{0};
    Vec3 _maxAngles{0};
    float _friction = 0.03f;  // the torque that resists turning; it is what lets a ragdoll come to rest
    Handle<RigidBody> _connectedBody;
    Quat _restRotation = NO_ROTATION;
};

}  // namespace vantor
