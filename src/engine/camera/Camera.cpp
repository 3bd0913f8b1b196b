/*
 * Keeps the enabled cameras in an app-wide list and converts between world, view and screen space.
 * The matrices and the two point conversions share the object's pose, the field of view and the
 * screen's aspect, so they agree with each other.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/core/Screen.h"

namespace vantor {
namespace {

// In the order of enabling. When the last one is disabled, the one enabled before it becomes the
// main camera again.
struct EnabledCameras {
    std::vector<Handle<Camera>> list;
};

}  // namespace

Handle<Camera> Camera::Main() {
    const auto& cameras = AppState<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) {
    fields.InRange("fieldOfView", _fieldOfView, 1, 170)("nearPlane", _nearPlane)("farPlane", _farPlane);
    fields.Check(_nearPlane > 0 && _nearPlane < _farPlane, "nearPlane", "must lie between 0 and farPlane");
}

void Camera::OnEnable() {
    AppState<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(AppState<EnabledCameras>().list, Handle<Camera>(this));
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vec2 Camera::HalfExtents() const {
    // For 45 degrees the half height is tan(22.5°), about 0.41; an aspect of 2 makes the half
    // width about 0.83.
    return Vec2(Aspect(), 1) * std::tan(glm::radians(_fieldOfView) / 2);
}

Mat4 Camera::CameraToWorld() const {
    return Transform{Object().Position(), Object().Rotation()}.ToMatrix();
}

Mat4 Camera::WorldToCamera() const {
    return glm::inverse(CameraToWorld());
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearPlane, _farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    // Pixel y runs downwards, hence the flip: pixel (0, 0) becomes (-1, 1).
    const Vec2 centered = (pixels / Screen::Size() * 2.0f - 1.0f) * Vec2(1, -1);
    const Vec3 ahead = Object().Rotation() * Vec3(centered * HalfExtents(), 1);
    // Before normalizing, ahead is 1 deep along the view axis, so scaling it by the near distance
    // ends exactly on the near plane.
    return {Object().Position() + ahead * _nearPlane, glm::normalize(ahead)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // The depth is held at the near plane or beyond, so a point behind the camera neither divides
    // by zero nor lands mirrored.
    const Vec2 centered = Vec2(local) / (HalfExtents() * std::max(local.z, _nearPlane));
    return (centered * Vec2(1, -1) + 1.0f) * 0.5f * Screen::Size();
}

}  // namespace vantor
