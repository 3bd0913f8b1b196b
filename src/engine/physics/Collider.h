#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class btConvexShape;

namespace vantor {

class PhysicsProxy;

/// A convex shape that follows its object, on the object's layer. It takes part in physics while it is enabled.
///
/// A solid collider stops rigid bodies. A trigger stops nothing and only reports the other triggers that enter it.
/// Colliders whose bodies are jointed together, however distantly, never touch each other.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Raised on both triggers, each with the other, after the first physics step in which they overlap. They have to
    /// part before it is raised again.
    Event<Collider&> OnTriggerEnter;

protected:
    /// The shape, centred on its own origin, for an object of that world scale.
    virtual std::unique_ptr<btConvexShape> BuildShape(Vec3 scale) const = 0;

    /// Where the shape's origin lies on the object. Its scale is not used.
    virtual Transform LocalPose() const = 0;

    /// Has physics build the shape again and take its pose from the object.
    void Invalidate();

    /// Round shapes stay round on an unevenly scaled object.
    static float RadiusScale(Vec3 scale);

private:
    friend class PhysicsProxy;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos(Gizmos& gizmos) const override;

    PhysicsProxy* _proxy = nullptr;  // the world's; set while enabled
    bool _isTrigger = false;
};

}  // namespace vantor
