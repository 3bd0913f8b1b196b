#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Has a `TargetGroup` follow its object's body while that is detached from it, as a ragdoll is.
class CameraProxy final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where the camera should take `object` to be, whether or not it has a proxy.
    static Vec3 PositionOf(const SceneObject& object);

private:
    Handle<SceneObject> _body;
    Vec3 _offset{0};  // from the body, in the world's axes
};

}  // namespace vantor
