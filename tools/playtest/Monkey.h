#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Referee.h"

namespace vantor {

/// Plays at random, to break the game: it taps, draws and drags anywhere, and brings on long frames, restarts, and
/// spells in the background and offline. Some of the time it fights well, so that it gets to see what follows a win.
///
/// A `Referee` watches it. It has its own dice, so a seed repeats a run exactly.
class Monkey : public Tracked {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Plays for at least `seconds` of frames, and leaves the game in a running fight. Every so often, and at the end,
    /// it throws a `PlaytestFailure` unless there is a way on to a fight, and that fight can be brought to an end.
    void Play(float seconds);

private:
    void Act();
    void ExpectWayOn();
    void ReachFight();

    void TapControl() { _driver.Tap(PickControl()); }
    void TapAnywhere() { _driver.Tap(PickPoint()); }
    void TapTwice();
    void HoldControl();
    void Drag();
    void TurnWheel();
    void DrawFromLimb();
    void FightWell();
    void Idle();
    void Stall();
    void VisitBackground();
    void SwitchNetwork();
    void Restart();

    /// The centre of a control that is on show, within reach or not; any point when there is none.
    Vec2 PickControl();

    /// `margin` is how far outside the screen it may lie, in screens.
    Vec2 PickPoint(float margin = 0);
    bool Chance(float probability) { return _random.Value() < probability; }
    void SetOffline(bool offline);

    Driver& _driver;
    RandomGenerator _random;
    Bot _bot;
    Referee _referee;
    double _played = 0;       // seconds
    double _reconnectAt = 0;  // on that clock
    bool _offline = false;
};

}  // namespace vantor
