#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Image;

/// A fighter's health: a front bar that drops at once, and a trailing one that follows it after a delay, on game time.
class HealthBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// At least 1. Fills both bars.
    void SetMaxHealth(float maxHealth);
    void SetHealthInstant(float currentHealth);

    /// Each call starts the trailing bar's delay over; a loss also jolts the bar. While hidden, only the front bar
    /// moves.
    void SetHealth(float currentHealth);

private:
    void SetFront(float currentHealth);
    Routine Drain();

    Handle<Image> _currentHealthImage;
    Handle<Image> _healthDownImage;
    float _drainDelay = 0.4f;  // seconds
    float _drainSpeed = 0.8f;  // bars a second

    float _maxHealth = 100;
    float _targetFill = 1;
    RoutineHandle _drainRoutine;
};

}  // namespace vantor
