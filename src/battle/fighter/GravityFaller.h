#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vantor {

class Animator;
class MovementBounds;

/// Brings a fighter down to the ground when told to fall, and once when it is created. At other times it only keeps
/// the fighter from sinking below a height of 0.
class GravityFaller final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Falls from rest. On the ground already, that is a landing at the next update.
    void BeginFall();

    /// Holds the fighter where it is, without a landing.
    void StopFall();

    /// True whenever it is not falling: also in the air, along a path.
    bool IsGrounded() const { return !_falling; }

    void SetGroundCheckOrigin(Handle<SceneObject> origin) { _groundCheckOrigin = origin; }

    /// Puts the fighter on the ground, unless it is higher than the snap threshold.
    void SnapToGroundIfNeeded();

    /// Raised with the height fallen.
    Event<float> OnLanded;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDrawGizmos(Gizmos& gizmos) const override;

    void Fall();
    void Land();
    void PlayState(const std::string& state);
    void SetHeight(float y);
    Vec3 GroundCheckCenter() const;
    std::optional<float> GroundHeight() const;

    LayerMask _groundLayer;
    float _groundCheckRadius = 0.3f;
    Handle<SceneObject> _groundCheckOrigin;  // the fighter itself when none, which leaves it a radius above the ground
    Handle<MovementBounds> _movementBounds;
    float _gravity = 9.81f;
    float _maxFallSpeed = 20;
    Handle<Animator> _animator;
    std::string _fallStateName = "Fall";
    std::string _idleStateName = "Idle";
    float _blendTime = 0.1f;
    float _minFallHeight = 1;  // the drop that plays the fall state and is felt on landing
    float _groundSnapThreshold = 1;

    float _verticalVelocity = 0;
    float _fallStartY = 0;
    bool _falling = false;
    bool _playingFallAnim = false;
};

}  // namespace vantor
