#pragma once

#include "engine/core/Component.h"

namespace vantor {

enum class LookMode { Instant, Smooth };

/// Turns a fighter, the player's too, left or right towards its target.
class EnemyFacer final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Handle<SceneObject> target) { _target = target; }
    Handle<SceneObject> Target() const { return _target; }

    /// Keeps the heading until `Resume`. A turn in progress is completed first, so that no attack is made side-on.
    void Suspend();
    void Resume() { _suspended = false; }

    /// Changes as soon as a turn begins.
    bool FacingRight() const { return _facingRight; }

private:
    void OnUpdate() override;

    Quat Heading() const;

    Handle<SceneObject> _target;
    LookMode _lookMode = LookMode::Instant;
    float _turnSpeed = 720;  // degrees per second

    bool _facingRight = false;
    bool _hasHeading = false;
    bool _suspended = false;
};

}  // namespace vantor
