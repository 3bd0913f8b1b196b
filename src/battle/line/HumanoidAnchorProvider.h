#pragma once

#include <optional>

#include "battle/line/AnchorPoint.h"
#include "engine/core/Component.h"

namespace vantor {

/// A fighter's hands and feet. A limb that the template leaves out lies at the fighter's own position.
class HumanoidAnchorProvider final : public Component, public IAnchorProvider {
public:
    void Describe(Fields& fields) override;

    /// Left hand, right hand, left foot, right foot.
    std::vector<AnchorPoint> GetAnchors() const override;

    /// Where the anchor of exactly that name is, if there is one.
    std::optional<Vec3> FindAnchor(std::string_view name) const;

private:
    Handle<SceneObject> _leftHand;
    Handle<SceneObject> _rightHand;
    Handle<SceneObject> _leftFoot;
    Handle<SceneObject> _rightFoot;
};

}  // namespace vantor
