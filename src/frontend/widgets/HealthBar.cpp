/*
 * Each setter goes through SetFront, which stops any drain in progress, stores the new fill and
 * moves the front bar. SetHealthInstant then snaps the trailing bar to that fill, while SetHealth
 * starts a routine that waits and then slides it down frame by frame. Both bars end at
 * _targetFill, which the setters and the routine share.
 */
#include "frontend/widgets/HealthBar.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace vantor {
namespace {

constexpr float DRAINED_WITHIN = 0.001f;
constexpr float JOLT_SECONDS = 0.3f;
constexpr float JOLT_STRENGTH = 14;
constexpr int JOLT_VIBRATO = 24;

}  // namespace

void HealthBar::Describe(Fields& fields) {
    fields("_currentHealthImage", _currentHealthImage)("_healthDownImage", _healthDownImage);
    fields("_drainDelay", _drainDelay)("_drainSpeed", _drainSpeed);
}

void HealthBar::SetMaxHealth(float maxHealth) {
    // The floor of 1 keeps SetFront from dividing by zero.
    _maxHealth = std::max(maxHealth, 1.0f);
    SetHealthInstant(_maxHealth);
}

void HealthBar::SetHealthInstant(float currentHealth) {
    SetFront(currentHealth);
    if (_healthDownImage) _healthDownImage->SetFillAmount(_targetFill);
}

void HealthBar::SetHealth(float currentHealth) {
    // Read before SetFront overwrites it; a heal or an unchanged value does not jolt.
    const float before = _targetFill;
    SetFront(currentHealth);
    if (!IsActiveAndEnabled()) return;
    _drainRoutine = Start(Drain());
    if (_targetFill < before) {
        Tweens::Kill(Object());
        Tweens::ShakePosition(Object(), JOLT_SECONDS, JOLT_STRENGTH, JOLT_VIBRATO).InRealTime();
    }
}

void HealthBar::SetFront(float currentHealth) {
    _drainRoutine.Stop();
    _targetFill = Clamp01(currentHealth / _maxHealth);
    if (_currentHealthImage) _currentHealthImage->SetFillAmount(_targetFill);
}

Routine HealthBar::Drain() {
    co_await Seconds(_drainDelay);
    // At the default speed of 0.8, falling from 1 to 0.6 takes half a second. After a heal the
    // trailing bar is already below the target, so the loop is skipped and the last line lifts it
    // in one step.
    while (_healthDownImage && _healthDownImage->FillAmount() > _targetFill + DRAINED_WITHIN) {
        const float step = _drainSpeed * Time::Delta();
        _healthDownImage->SetFillAmount(MoveTowards(_healthDownImage->FillAmount(), _targetFill, step));
        co_await NextFrame();
    }
    if (_healthDownImage) _healthDownImage->SetFillAmount(_targetFill);
}

}  // namespace vantor
