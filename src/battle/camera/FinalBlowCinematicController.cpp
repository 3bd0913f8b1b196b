/*
 * Moves the follow offset out for a kill, waits, and moves it back. `TriggerFinalBlow` picks the
 * side and restarts the single routine, which chains two runs of `MoveTo` around a pause. The
 * resting offset is taken once, in `OnCreate`, and each target is built from it.
 */
#include "battle/camera/FinalBlowCinematicController.h"

#include "engine/assets/Fields.h"
#include "engine/camera/CameraFollow.h"
#include "engine/core/Time.h"

namespace vantor {

void FinalBlowCinematicController::Describe(Fields& fields) {
    fields("_cameraFollow", _cameraFollow)("_cinematicOffsetX", _cinematicOffsetX);
    fields("_cinematicOffsetY", _cinematicOffsetY)("_cinematicOffsetZ", _cinematicOffsetZ);
    fields("_snapInSpeed", _snapInSpeed)("_restoreSpeed", _restoreSpeed)("_holdDuration", _holdDuration);
}

void FinalBlowCinematicController::OnCreate() {
    if (!BecomeInstance(Duplicate::DestroyComponent)) return;
    if (!_cameraFollow) _cameraFollow = Sibling<CameraFollow>();
    if (_cameraFollow) _originalOffset = _cameraFollow->FollowOffset();
}

void FinalBlowCinematicController::TriggerFinalBlow(const SceneObject& attacker, const SceneObject& victim) {
    if (!_cameraFollow) return;
    // An attacker at x = 3 against a victim at x = 1 gives +2 by default; equal positions give -2.
    const float side = attacker.Position().x > victim.Position().x ? _cinematicOffsetX : -_cinematicOffsetX;
    Restart(_routine, FinalBlow(_originalOffset + Vec3(side, _cinematicOffsetY, _cinematicOffsetZ)));
}

Routine FinalBlowCinematicController::FinalBlow(Vec3 offset) {
    Routine moveBack = MoveTo(_originalOffset, _restoreSpeed);  // made now, so that only the hit's frame allocates
    co_await MoveTo(offset, _snapInSpeed);
    co_await RealSeconds(_holdDuration);
    co_await moveBack;
}

Routine FinalBlowCinematicController::MoveTo(Vec3 offset, float speed) {
    // The handle is tested again in the loop, because the camera may be destroyed between frames.
    if (!_cameraFollow) co_return;
    const Vec3 start = _cameraFollow->FollowOffset();
    for (float progress = 0; progress < 1 && _cameraFollow;) {
        // A speed of 4 makes the move last a quarter of a second. The last step sets the exact
        // target, so no overshoot remains.
        progress += Time::RealDelta() * speed;
        _cameraFollow->SetFollowOffset(progress < 1 ? Lerp(start, offset, SmoothStep(progress)) : offset);
        co_await NextFrame();
    }
}

}  // namespace vantor
