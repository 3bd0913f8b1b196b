#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

/// Slows the game for a moment of real time and eases it back, with the physics step in proportion. It never lifts a
/// pause: while the time scale is 0 it waits.
class SlowMotionController final : public Component, public Singleton<SlowMotionController> {
public:
    void Describe(Fields& fields) override;

    /// Starts slow motion, or starts it over.
    void Trigger();

    /// Triggers, and disarms, if a clip has armed it. One flag serves all fighters.
    void TriggerIfListening();
    void StartListening() { _listening = true; }
    void StopListening() { _listening = false; }

private:
    void OnCreate() override { BecomeInstance(); }
    void OnDestroy() override;

    Routine SlowDownAndRecover();

    float _slowTimeScale = 0.15f;
    float _slowDuration = 0.2f;  // real seconds
    float _recoverySpeed = 8;    // of time scale, for each real second
    bool _listening = false;
    bool _slowing = false;
    RoutineHandle _activeRoutine;
};

}  // namespace vantor
