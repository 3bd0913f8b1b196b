#pragma once

#include "engine/core/Handle.h"

namespace vantor {

/// The places in a frame at which the engine runs its systems, in their order.
enum class Phase {
    Input,      // also while the app is held
    Physics,    // once for each fixed step of `Time::FixedStep()`
    Animation,  // after the updates and the routines
    Tweens,
    CameraRig,  // after the late updates
    Effects,    // whatever only follows the finished scene: particles, sound
    Layout,     // also while the app is held; drawing follows
};

/// A part of the engine that runs once a frame. `AppState<T>()` makes it on first use and puts it into its phase.
class System : public Tracked {
public:
    explicit System(Phase phase) : _phase(phase) {}

    Phase GetPhase() const { return _phase; }

    virtual void Run() = 0;

private:
    Phase _phase;
};

}  // namespace vantor
