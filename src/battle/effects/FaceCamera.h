#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Camera;

enum class BillboardMode {
    Full,       // takes the camera's rotation
    YAxisOnly,  // turns away from the camera, staying upright
    Opposite,   // looks along the line from the camera
};

/// Turns a flat object towards the camera each frame.
class FaceCamera final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Camera> _camera;  // the main camera when not set
    BillboardMode _mode = BillboardMode::Full;
};

}  // namespace vantor
