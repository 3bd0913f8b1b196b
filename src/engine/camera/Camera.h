#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// A perspective view along its object's forward axis, filling the screen. The last one enabled is the main camera.
class Camera final : public Component {
public:
    static Handle<Camera> Main();

    void Describe(Fields& fields) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    float Aspect() const;

    /// Half the width and half the height of what is in view at a distance of 1.
    Vec2 HalfExtents() const;

    /// View space is the object's own: +z is ahead.
    Mat4 CameraToWorld() const;
    Mat4 WorldToCamera() const;

    /// From view space to clip space with a depth of -1 to 1.
    Mat4 Projection() const;

    /// The ray through a screen position, starting on the near plane.
    Ray ScreenPointToRay(Vec2 pixels) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

    /// Whether image effects may read the scene's depth.
    bool ProvidesDepth() const { return _providesDepth; }
    void RequestDepth() { _providesDepth = true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 45;
    float _nearPlane = 0.3f;
    float _farPlane = 300;
    bool _providesDepth = false;
};

}  // namespace vantor
