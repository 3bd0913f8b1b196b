/*
 * Mirrors one collider in Bullet, making its shape, body and constraint when they are needed and
 * dropping them when invalidated. Before a step, `BeginStep` follows the object, configures the
 * proxy if it must, and adds the joint and any waiting impulse; afterwards `MoveObject` writes the
 * blended pose back. The object decides the pose until a body is simulated, and from then on the
 * body does. The queries read the stored shape and pose, so `FollowObject` has to come first.
 */
#include "engine/physics/PhysicsProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeOutline.h"

namespace vantor {

namespace {

constexpr float SCALE_TOLERANCE = 1e-3f;
// Bullet multiplies the frictions of two touching bodies, so 1 leaves the other one's as it is.
constexpr float STATIC_FRICTION = 1;
constexpr float SLEEP_SPEED = 0.4f;  // units per second
constexpr float SLEEP_SPIN = 2;      // radians per second
// Sets a floor under the inertia: a mass of 2 gets at least 2 * 0.15 * 0.15 = 0.045 about each
// axis.
constexpr float MIN_GYRATION_RADIUS = 0.15f;
constexpr int FIRST_ANGULAR_AXIS = 3;  // of a constraint's six

}  // namespace

PhysicsProxy::PhysicsProxy(Collider& collider, btDiscreteDynamicsWorld& simulation, std::uint32_t serial)
    : _collider(collider), _simulation(simulation), _serial(serial), _assembly(serial) {}

PhysicsProxy::~PhysicsProxy() {
    Invalidate();
}

void PhysicsProxy::Invalidate() {
    if (_body) {
        // Bullet lists on a body the joints that hang from it as well as its own.
        while (_body->getNumConstraintRefs() > 0) {
            // The user pointer names the proxy that owns the constraint. Dropping it there also
            // takes it off this body's list, so the loop ends.
            static_cast<PhysicsProxy*>(_body->getConstraintRef(0)->getUserConstraintPtr())->DropConstraint();
        }
        // The body leaves the simulation before it is destroyed, and goes before the shape that it
        // points to.
        _simulation.removeRigidBody(_body.get());
        _body.reset();
    }
    _shape.reset();
    _configured = false;
    _simulated = false;
}

void PhysicsProxy::FollowObject() {
    if (_simulated) {
        _pose = _body->getWorldTransform();
        return;
    }
    const Transform& object = _collider.Object().WorldTransform();
    // Compared with the scale last fitted, so slow growth adds up until it passes the tolerance.
    if (!_shape || glm::distance(object.scale, _scale) > SCALE_TOLERANCE) FitShape(object.scale);
    _pose = ToBullet(object) * _offset;
    _shape->getAabb(_pose, _boundsMin, _boundsMax);
}

void PhysicsProxy::BeginStep() {
    // Has to come before the check below, since a new scale can invalidate the proxy and clear
    // `_configured`.
    FollowObject();
    if (!_configured) Configure();
    _previousPose = _pose;
    if (!_body) return;
    if (!_simulated) {
        _body->setWorldTransform(_pose);
        return;
    }
    // Tried again at each step, as the connected proxy may get its body later or may have dropped
    // the joint.
    if (!_constraint) {
        if (PhysicsProxy* connected = ConnectedProxy(); connected && connected->_body) CreateConstraint(*connected);
    }
    if (_rigidBody && _rigidBody->_pendingImpulse != Vec3(0)) {
        // A sleeping body would not move on an impulse alone.
        _body->activate();
        _body->applyCentralImpulse(ToBullet(std::exchange(_rigidBody->_pendingImpulse, Vec3(0))));
    }
}

bool PhysicsProxy::IsMoving() const {
    // `_simulated` is true only while there is a body.
    return _simulated && _body->isActive();
}

void PhysicsProxy::MoveObject(float stepFraction) {
    if (!_simulated) return;
    // The body has the shape's pose, so the offset is taken off again: an unrotated shape 1 above
    // its object, now at height 5, puts the object at 4.
    const btTransform toObject = _offset.inverse();
    const btTransform from = _previousPose * toObject;
    const btTransform to = _body->getWorldTransform() * toObject;
    _collider.Object().SetPosition(Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), stepFraction));
    _collider.Object().SetRotation(Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), stepFraction));
}

bool PhysicsProxy::Touches(const PhysicsProxy& other) const {
    return TestAabbAgainstAabb2(_boundsMin, _boundsMax, other._boundsMin, other._boundsMax) &&
           Touches(*other._shape, other._pose);
}

bool PhysicsProxy::Touches(const btConvexShape& shape, const btTransform& pose) const {
    // The solver measures between the shapes' cores, which lie a margin inside their surfaces.
    btGjkEpaSolver2::sResults cores;
    const btVector3 guess = pose.getOrigin() - _pose.getOrigin();
    // `Distance` returns false when the cores themselves overlap. Otherwise the margins close the
    // gap: 0.04 and 0.01 touch up to 0.05 apart.
    return !btGjkEpaSolver2::Distance(_shape.get(), _pose, &shape, pose, guess, cores) ||
           cores.distance <= _shape->getMargin() + shape.getMargin();
}

std::optional<float> PhysicsProxy::Raycast(const Ray& ray, float maxDistance) const {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.At(maxDistance));
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    if (_shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The general test is off by up to a hundredth, which would show under feet on a floor.
        const btVector3 extents = static_cast<const btBoxShape&>(*_shape).getHalfExtentsWithMargin();
        btRayAabb(_pose.invXform(from), _pose.invXform(to), -extents, extents, hit.m_closestHitFraction,
                  hit.m_hitNormalWorld);
    } else {
        // Bullet needs an object to credit with the hit, but only the fraction is read.
        btCollisionObject target;
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                        btTransform(btMatrix3x3::getIdentity(), to), &target, _shape.get(), _pose, hit);
    }
    // A ray that starts inside a box gives 0, and a miss leaves 1. A fraction of 0.25 over 8 units
    // is a hit at 2.
    if (hit.m_closestHitFraction <= 0 || hit.m_closestHitFraction >= 1) return std::nullopt;
    return hit.m_closestHitFraction * maxDistance;
}

void PhysicsProxy::Outline(Gizmos& gizmos) {
    constexpr Color TRIGGER_COLOR{0.3f, 1, 0.4f, 1};
    constexpr Color SOLID_COLOR{1, 0.6f, 0.1f, 1};
    // Also makes the shape if no step or query has done so yet.
    FollowObject();
    OutlineShape(gizmos, *_shape, _pose, _collider.IsTrigger() ? TRIGGER_COLOR : SOLID_COLOR);
}

void PhysicsProxy::FitShape(Vec3 scale) {
    // A striking fist swells from frame to frame, which must not cost a new shape each time.
    const float growth = scale.x / _scale.x;
    // Only even growth can reuse the shape. From (1, 1, 1), a scale of (1.2, 1.2, 1.2) fits
    // exactly, while (1.2, 1, 1) is 0.28 off and builds a new one.
    if (_shape && !_body && growth > 0 && glm::distance(_scale * growth, scale) <= SCALE_TOLERANCE) {
        _shape->setLocalScaling(_shape->getLocalScaling() * growth);
    } else {
        Invalidate();
        _shape = _collider.BuildShape(scale);
    }
    // Needed either way: a centre 1 up lies 2 up at a scale of 2.
    const Transform local = _collider.LocalPose();
    _offset = ToBullet(Transform{local.position * scale, local.rotation});
    _scale = scale;
}

void PhysicsProxy::Configure() {
    _configured = true;
    _rigidBody = _collider.Sibling<RigidBody>();
    _joint = _collider.Sibling<Joint>();
    const PhysicsProxy* connected = ConnectedProxy();
    // Copied from the connected proxy, so the number passes down from the topmost body, provided
    // that parents are configured first.
    _assembly = connected ? connected->_assembly : _serial;
    if (!_collider.IsTrigger()) CreateBody();
}

void PhysicsProxy::CreateBody() {
    _simulated = _rigidBody && !_rigidBody->IsKinematic();
    // A mass of 0 makes a body that Bullet never moves by itself.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, _shape.get());
    info.m_startWorldTransform = _pose;
    info.m_friction = STATIC_FRICTION;
    if (_simulated) {
        info.m_mass = _rigidBody->_mass;
        _shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
        // Thin limbs spin too readily for the solver to hold their joints.
        info.m_localInertia.setMax(btVector3(1, 1, 1) * info.m_mass * MIN_GYRATION_RADIUS * MIN_GYRATION_RADIUS);
        info.m_friction = _rigidBody->_friction;
        info.m_linearDamping = _rigidBody->_linearDamping;
        info.m_angularDamping = _rigidBody->_angularDamping;
        info.m_linearSleepingThreshold = SLEEP_SPEED;
        info.m_angularSleepingThreshold = SLEEP_SPIN;
    }
    _body = std::make_unique<btRigidBody>(info);
    // Set before the body is added, because the world's overlap filter reads the assembly through
    // this pointer.
    _body->setUserPointer(this);
    _simulation.addRigidBody(_body.get());
}

void PhysicsProxy::CreateConstraint(PhysicsProxy& connected) {
    const SceneObject& object = _collider.Object();
    const Quat parentRotation = object.Parent() ? object.Parent()->Rotation() : NO_ROTATION;
    // Uses the rest rotation under the parent's present one, so the limits count from rest even if
    // the joint is made in mid-motion.
    const btTransform atRest = ToBullet(Transform{object.Position(), parentRotation * _joint->_restRotation});

    // Bullet measures the angles of the first frame in the second, so the child goes first.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*_body, *connected._body, _offset.inverse(),
                                                                       connected._pose.inverse() * atRest, RO_XYZ);
    constraint->setAngularLowerLimit(ToBullet(glm::radians(_joint->_minAngles)));
    constraint->setAngularUpperLimit(ToBullet(glm::radians(_joint->_maxAngles)));
    // The linear axes keep Bullet's default limits of 0, which pin the origin. A motor with a
    // target speed of 0 acts as friction, up to the given torque.
    for (int axis = FIRST_ANGULAR_AXIS; axis < FIRST_ANGULAR_AXIS + 3; ++axis) {
        constraint->enableMotor(axis, true);
        constraint->setMaxMotorForce(axis, _joint->_friction);
    }
    constraint->setUserConstraintPtr(this);
    _constraint = std::move(constraint);
    // True also lists the constraint on both bodies, and `Invalidate` relies on those lists.
    _simulation.addConstraint(_constraint.get(), true);
}

void PhysicsProxy::DropConstraint() {
    _simulation.removeConstraint(_constraint.get());
    _constraint.reset();
}

PhysicsProxy* PhysicsProxy::ConnectedProxy() const {
    if (!_joint || !_joint->ConnectedBody()) return nullptr;
    // A disabled collider has no proxy, so there is nothing to joint to.
    const auto* collider = _joint->ConnectedBody()->Sibling<Collider>();
    return collider ? collider->_proxy : nullptr;
}

}  // namespace vantor
