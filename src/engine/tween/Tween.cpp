/*
 * Forwards each call through a handle to the state that `TweenSystem` owns. Setters return a copy
 * of the handle, so calls can be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace vantor {

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::InRealTime() const {
    if (_state) _state->realTime = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (IsActive()) _state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // A tween is marked as ended before this callback runs, so a call from inside it cannot
    // replace the function being executed.
    if (IsActive()) _state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

}  // namespace vantor
