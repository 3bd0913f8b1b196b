/*
 * Works out the limbs' world positions afresh at each call, so the anchors follow the fighter as
 * it moves, and looks them up by name.
 */
#include "battle/line/HumanoidAnchorProvider.h"

#include "engine/assets/Fields.h"

namespace vantor {

void HumanoidAnchorProvider::Describe(Fields& fields) {
    fields("_leftHand", _leftHand)("_rightHand", _rightHand)("_leftFoot", _leftFoot)("_rightFoot", _rightFoot);
}

std::vector<AnchorPoint> HumanoidAnchorProvider::GetAnchors() const {
    // An unset limb still yields an anchor under its own name, so the list has four entries in a
    // fixed order.
    const auto anchor = [this](std::string_view name, Handle<SceneObject> limb) {
        return AnchorPoint{std::string(name), limb ? limb->Position() : Object().Position()};
    };
    return {anchor(LEFT_HAND, _leftHand), anchor(RIGHT_HAND, _rightHand), anchor(LEFT_FOOT, _leftFoot),
            anchor(RIGHT_FOOT, _rightFoot)};
}

std::optional<Vec3> HumanoidAnchorProvider::FindAnchor(std::string_view name) const {
    // Names are compared exactly, including case; an unknown name gives no value rather than the
    // fighter's position.
    for (const AnchorPoint& anchor : GetAnchors()) {
        if (anchor.Name == name) return anchor.WorldPosition;
    }
    return std::nullopt;
}

}  // namespace vantor
