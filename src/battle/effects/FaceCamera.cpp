/*
 * Late in each frame, copies the camera's rotation or looks along the line from the camera to the
 * object, as the mode says.
 */
#include "battle/effects/FaceCamera.h"

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"

namespace vantor {

void FaceCamera::Describe(Fields& fields) {
    fields("_camera", _camera)("_mode", _mode);
}

void FaceCamera::OnCreate() {
    if (!_camera) _camera = Camera::Main();
}

void FaceCamera::OnLateUpdate() {
    if (!_camera) return;
    if (_mode == BillboardMode::Full) return Object().SetRotation(_camera->Object().Rotation());
    Vec3 away = Object().Position() - _camera->Object().Position();
    if (_mode == BillboardMode::YAxisOnly) away.y = 0;
    // A camera straight above leaves no direction once y is dropped, so the old rotation stays.
    if (Normalized(away) != Vec3(0)) Object().SetRotation(LookRotation(away));
}

}  // namespace vantor
