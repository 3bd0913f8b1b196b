#include "engine/physics/Joint.h"

#include "engine/assets/Fields.h"
#include "engine/physics/RigidBody.h"

namespace vantor {

namespace {

constexpr float QUARTER_TURN = 90;

}  // namespace

void Joint::Describe(Fields& fields) {
    fields("_minAngles", _minAngles)("_maxAngles", _maxAngles)("_friction", _friction);
    fields.Check(glm::min(_minAngles, _maxAngles) == _minAngles, "_maxAngles", "must not be below _minAngles");
    fields.Check(_minAngles.y > -QUARTER_TURN, "_minAngles", "must be above -90 about y");
    fields.Check(_maxAngles.y < QUARTER_TURN, "_maxAngles", "must be below 90 about y");
}

void Joint::OnCreate() {
    _restRotation = Object().LocalRotation();
    if (const SceneObject* parent = Object().Parent()) _connectedBody = parent->GetInParents<RigidBody>();
}

}  // namespace vantor
