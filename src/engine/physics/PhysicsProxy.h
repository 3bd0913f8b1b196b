#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

class btDiscreteDynamicsWorld;
class btRigidBody;
class btTypedConstraint;

namespace vantor {

class Joint;
class RigidBody;

/// Bullet's side of one enabled collider: its shape and pose and, while it is solid, its body and joint.
/// For this folder's sources only.
class PhysicsProxy {
public:
    /// `serial` grows with each proxy made, and orders the contacts.
    PhysicsProxy(Collider& collider, btDiscreteDynamicsWorld& simulation, std::uint32_t serial);
    ~PhysicsProxy();

    Collider& GetCollider() const { return _collider; }
    std::uint32_t Serial() const { return _serial; }
    bool IsOn(LayerMask layers) const { return layers.Contains(_collider.Object().GetLayer()); }

    /// The same for all proxies whose bodies are jointed together.
    std::uint32_t Assembly() const { return _assembly; }

    /// Leaves the simulation. The next `BeginStep` starts over from the components.
    void Invalidate();

    /// Takes the pose of the object, unless it is the simulation that moves this one.
    void FollowObject();

    /// To be called on every proxy before a step, parents first.
    void BeginStep();

    /// Whether the simulation moves this one and has not yet let it fall asleep.
    bool IsMoving() const;

    /// Gives the object of a simulated body its pose at that fraction of the last step.
    void MoveObject(float stepFraction);

    /// The tests use the pose of the last `FollowObject`.
    bool Touches(const PhysicsProxy& other) const;
    bool Touches(const btConvexShape& shape, const btTransform& pose) const;
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

    void Outline(Gizmos& gizmos);

private:
    void FitShape(Vec3 scale);
    void Configure();
    void CreateBody();
    void CreateConstraint(PhysicsProxy& connected);
    void DropConstraint();
    PhysicsProxy* ConnectedProxy() const;

    Collider& _collider;
    btDiscreteDynamicsWorld& _simulation;
    Handle<RigidBody> _rigidBody;
    Handle<Joint> _joint;
    std::unique_ptr<btConvexShape> _shape;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btTypedConstraint> _constraint;
    btTransform _offset;  // of the shape from its object, at the object's scale
    btTransform _pose;
    btTransform _previousPose;
    btVector3 _boundsMin;
    btVector3 _boundsMax;
    Vec3 _scale{1};
    std::uint32_t _serial;
    std::uint32_t _assembly;
    bool _configured = false;
    bool _simulated = false;
};

}  // namespace vantor
