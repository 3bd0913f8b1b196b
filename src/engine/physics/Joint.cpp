/*
 * Reads a joint's limits, and at creation notes the rest rotation and the body above that it works
 * from.
 */
#include "engine/physics/Joint.h"

#include "engine/assets/Fields.h"
#include "engine/physics/RigidBody.h"

namespace vantor {

namespace {

constexpr float QUARTER_TURN = 90;

}  // namespace

void Joint::Describe(Fields& fields) {
    fields("minAngles", _minAngles)("maxAngles", _maxAngles)("friction", _friction);
    // Equal only if no axis has its minimum above its maximum.
    fields.Check(glm::min(_minAngles, _maxAngles) == _minAngles, "maxAngles", "must not be below minAngles");
    fields.Check(_minAngles.y > -QUARTER_TURN, "minAngles", "must be above -90 about y");
    fields.Check(_maxAngles.y < QUARTER_TURN, "maxAngles", "must be below 90 about y");
}

void Joint::OnCreate() {
    _restRotation = Object().LocalRotation();
    // Starts at the parent, since the body beside the joint is the one being pinned.
    if (const SceneObject* parent = Object().Parent()) _connectedBody = parent->GetInParents<RigidBody>();
}

}  // namespace vantor
