#pragma once

#include "playtest/Driver.h"

namespace vantor {

enum class FightResult { Won, Lost, Undecided };

/// Finds its way from any screen to the next campaign fight by tapping, as an impatient player would: it skips the
/// tutorial, closes ads and popups, turns offers down, and takes Next and Retry. It does not fight: a `Bot` does.
class Autopilot {
public:
    explicit Autopilot(Driver& driver) : _driver(driver) {}

    /// False when no fight is running after `seconds`: a screen without a way on.
    [[nodiscard]] bool ReachFight(float seconds = 60);

    /// Steps until the running fight's last knock-out is over, or the player is down. A form or a dialog that comes to
    /// hold the fight meanwhile, such as a consent form that a slow network brings late, is answered as a player would.
    /// Undecided after `seconds`; throws a `PlaytestFailure` when something holds the fight and offers no way on.
    FightResult AwaitResult(float seconds);

    /// A campaign fight is on, with nothing in front of it.
    static bool IsFighting();

private:
    Driver& _driver;
};

}  // namespace vantor
