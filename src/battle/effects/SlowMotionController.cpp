/*
 * A single routine drops the time scale, holds it in real time and raises it again frame by frame.
 * `SetPace` makes every change, so scale and physics step move together.
 */
#include "battle/effects/SlowMotionController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {
namespace {

void SetPace(float timeScale) {
    // Any write here would end a pause. The recovery loop keeps running meanwhile, as 0 is below
    // 1.
    if (Time::Scale() == 0) return;
    Time::SetScale(timeScale);
    Time::SetFixedStep(Timeline::DEFAULT_FIXED_STEP * timeScale);
}

}  // namespace

void SlowMotionController::Describe(Fields& fields) {
    fields.InRange("_slowTimeScale", _slowTimeScale, 0.01f, 1);
    fields("_slowDuration", _slowDuration)("_recoverySpeed", _recoverySpeed);
}

void SlowMotionController::Trigger() {
    Restart(_activeRoutine, SlowDownAndRecover());
}

void SlowMotionController::TriggerIfListening() {
    if (std::exchange(_listening, false)) Trigger();
}

void SlowMotionController::OnDestroy() {
    if (_slowing) SetPace(1);  // the time scale outlives the scene
}

Routine SlowMotionController::SlowDownAndRecover() {
    _slowing = true;
    SetPace(_slowTimeScale);
    co_await RealSeconds(_slowDuration);
    while (Time::Scale() < 1) {
        // With the defaults, climbing from 0.15 to 1 takes 0.85 / 8, or about 0.11 real seconds.
        SetPace(MoveTowards(Time::Scale(), 1, _recoverySpeed * Time::RealDelta()));
        co_await NextFrame();
    }
    SetPace(1);
    _slowing = false;
}

}  // namespace vantor
