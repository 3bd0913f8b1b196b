#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace vantor {

struct TweenState;

/// Names a running tween, made by a function of `Tweens`. Once the tween has ended every call does nothing.
///
///     co_await Tweens::Move(object, Vec3(2), 0.3f).SetEase(Ease::OutBack).InRealTime();
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<TweenState> state) : _state(state) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// Runs on through slow motion and pause. A tween follows game time unless told this.
    Tween InRealTime() const;

    /// Called once the delay is over, before the first step.
    Tween OnStart(std::function<void()> callback) const;

    /// Called after the last step; never for a tween that was killed or lost its target.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;

    /// Ends the tween where it stands. A punch or a shake is taken back, so that repeating one leaves no drift.
    void Kill() const;

    /// Waits until the tween has ended in any way.
    Wait operator co_await() const {
        return Until([tween = *this] { return !tween.IsActive(); });
    }

private:
    Handle<TweenState> _state;
};

}  // namespace vantor
