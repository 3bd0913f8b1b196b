#pragma once

#include <string>

#include "engine/core/Component.h"

namespace vantor {

class Animator;
class GravityFaller;
class LineFollower;

/// Eases an enemy that is neither falling nor travelling away from the player, so that the two never stand inside each
/// other. It stays within its bounds, and lets its step back take the place of no animation but the idle one.
/// Enemies on the same side of the player queue up behind each other.
class CombatantSpacing final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPlayer(Handle<SceneObject> player) { _player = player; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { SetSteppingBack(false); }
    void OnDrawGizmos(Gizmos& gizmos) const override;

    /// How far along x the enemy has to go, as far as its bounds allow.
    float DistanceToGo() const;

    /// How many other enemies stand between this one and the player.
    int PlaceInQueue() const;
    void SetSteppingBack(bool steppingBack);

    Handle<SceneObject> _player;
    Handle<LineFollower> _lineFollower;
    Handle<GravityFaller> _gravityFaller;
    Handle<Animator> _animator;
    float _minDistance = 1.5f;
    float _queueDistance = 1.3f;  // added for each enemy in front
    float _pushSpeed = 3;         // the share of the overlap that is undone in a second
    std::string _stepBackStateName = "StepBack";
    std::string _idleStateName = "Idle";
    float _blendTime = 0.1f;

    bool _wasSteppingBack = false;
};

}  // namespace vantor
