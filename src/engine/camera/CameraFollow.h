#pragma once

#include <span>

#include "engine/camera/TargetGroup.h"
#include "engine/core/Component.h"

namespace vantor {

class Camera;

/// The camera rig: each frame it moves the main camera so that the `TargetGroup` on its object is in view, at any
/// aspect. The camera looks at the group from the direction of the follow offset, and from at least as far as that is
/// long. Damping runs on real time and never lets a member out of the picture. An `ImpulseSource` adds its shake.
class CameraFollow final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vec3 offset) { _followOffset = offset; }

private:
    friend class CameraRigSystem;

    using Spheres = std::span<const TargetGroup::Sphere>;

    void OnEnable() override;
    void OnDisable() override;

    void Drive(Camera& camera);
    void Track(Spheres spheres, Quat view, Vec2 halfExtents);

    /// The least distance from `_center` at which all spheres, with their radii scaled, lie within the half extents.
    float DistanceToFit(Spheres spheres, Quat view, Vec2 halfExtents, float radiusScale) const;

    Vec3 _followOffset{0, 1, -8};
    Vec3 _aimOffset{0};      // from a member's origin to the middle of what should be seen
    Vec2 _framing{1};        // the share of the screen's width and height that the group may fill
    float _screenY = 0.5f;   // where the group's centre lies, as a fraction of the screen from the top
    float _damping = 0.25f;  // seconds for about two thirds of a move or of a pull back
    float _closingDamping = 0.8f;

    Vec3 _center{0};
    float _distance = 0;
    bool _hasPose = false;
    int _settledComposition = -1;
};

}  // namespace vantor
