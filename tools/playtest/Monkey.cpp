/*
 * Draws acts by weight until a stretch of play is over, then checks that a fight can still be
 * reached and finished, and begins again. The acts send input through the driver or straight to
 * the pointer, and run frames as they need. The handler subscribed to BeforeFrame advances the
 * clock, _played, ends offline spells and updates the bot. An act may leave the finger down or the
 * network off for the next one to meet.
 */
#include "playtest/Monkey.h"

#include "battle/line/AnchorPoint.h"
#include "engine/input/Pointer.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UISystem.h"
#include "playtest/Autopilot.h"

namespace vantor {
namespace {

constexpr std::string_view LIMBS[] = {RIGHT_HAND, LEFT_HAND, RIGHT_FOOT, LEFT_FOOT};

// In seconds.
constexpr float LONGEST_UNCHECKED_PLAY = 240;
constexpr float LONGEST_FIGHT = 300;
constexpr float LONGEST_GOOD_FORM = 25;
constexpr float LONGEST_IDLING = 7;  // enough for a rewarded video
constexpr float LONGEST_OFFLINE_SPELL = 6;
constexpr float LONGEST_SHORT_ABSENCE = 60;
constexpr float LONGEST_ABSENCE = 3 * 24 * 3600;

constexpr int MOST_STROKE_POINTS = 8;
constexpr float STROKE_REACH = 5;  // world units
constexpr int MOST_FRAMES = 12;    // of a drag, a stall, or the gap in a double tap

void Post(PointerEvent::Kind kind, Vec2 position, float wheel = 0) {
    Pointer::Current().Post({kind, position, wheel});
}

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed), _bot(seed), _referee(driver) {
    _bot.SetEnabled(false);
    // Each call adds the same FRAME, however long a step Stall or VisitBackground asked for, so an
    // absence of days hardly moves this clock.
    _driver.BeforeFrame.Subscribe(this, [this] {
        _played += Driver::FRAME;
        if (_offline && _played >= _reconnectAt) SetOffline(false);
        _bot.Update(Driver::FRAME);
    });
}

void Monkey::Play(float seconds) {
    const double start = _played;
    try {
        while (_played < start + seconds) {
            // The cut at start + seconds puts the last check at the end of the play. The check
            // runs frames of its own, so the play may last longer than asked.
            const double check = std::min(_played + _random.Range(0.0f, LONGEST_UNCHECKED_PLAY), start + seconds);
            while (_played < check) Act();
            ExpectWayOn();
        }
        ReachFight();
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(fmt::format("after {:.2f} s: {}", _played - start, failure.what()));
    }
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit HABITS[] = {
        {90, &Monkey::TapControl},   {20, &Monkey::TapAnywhere},    {30, &Monkey::TapTwice},
        {8, &Monkey::HoldControl},   {20, &Monkey::Drag},           {4, &Monkey::TurnWheel},
        {60, &Monkey::DrawFromLimb}, {30, &Monkey::FightWell},      {30, &Monkey::Idle},
        {6, &Monkey::Stall},         {6, &Monkey::VisitBackground}, {5, &Monkey::SwitchNetwork},
        {1, &Monkey::Restart},
    };
    int total = 0;
    for (const Habit& habit : HABITS) total += habit.weight;
    // The weights add up to 310. A roll of 100 less 90 leaves 10, and 10 less 20 falls below zero,
    // so TapAnywhere is picked.
    int roll = _random.Range(0, total);
    for (const Habit& habit : HABITS) {
        if ((roll -= habit.weight) < 0) return (this->*habit.act)();
    }
}

void Monkey::ExpectWayOn() {
    ReachFight();
    // In about three checks of ten the bot stays off, and the fight must come to an end without
    // its help.
    _bot.SetEnabled(Chance(0.7f));
    if (Autopilot(_driver).AwaitResult(LONGEST_FIGHT) == FightResult::Undecided) {
        throw PlaytestFailure("the fight does not come to an end");
    }
    _bot.SetEnabled(false);
}

void Monkey::ReachFight() {
    // Going online first keeps an offline spell from being what bars the way.
    SetOffline(false);
    if (!Autopilot(_driver).ReachFight()) throw PlaytestFailure("there is no way on to a fight");
}

void Monkey::TapTwice() {
    const Vec2 first = PickControl();
    const Vec2 second = Chance(0.5f) ? first : PickControl();
    const int gap = Chance(0.5f) ? _random.Range(0, 3) : _random.Range(0, MOST_FRAMES);
    // Nothing steps between Down and Up, so each tap falls within one frame, and with a gap of 0
    // both share it.
    Post(PointerEvent::Kind::Down, first);
    Post(PointerEvent::Kind::Up, first);
    for (int frame = 0; frame < gap; ++frame) _driver.Step();
    Post(PointerEvent::Kind::Down, second);
    Post(PointerEvent::Kind::Up, second);
    _driver.Step();
}

void Monkey::HoldControl() {
    _driver.Press(PickControl());
    Chance(0.3f) ? VisitBackground() : Idle();
    _driver.Release();
}

void Monkey::Drag() {
    _driver.Press(Chance(0.5f) ? PickControl() : PickPoint());
    // A margin of 1 lets the points lie up to a whole screen beyond each edge. One drag in five
    // then leaves the finger down.
    for (int moves = _random.Range(1, MOST_FRAMES); moves > 0; --moves) _driver.Move(PickPoint(1));
    if (Chance(0.8f)) _driver.Release();
}

void Monkey::TurnWheel() {
    const Vec2 position = PickControl();
    Post(PointerEvent::Kind::Wheel, position, _random.Range(-20.0f, 20.0f));
    _driver.Step();
}

void Monkey::DrawFromLimb() {
    const float reach = STROKE_REACH * _random.Value();
    std::vector<Vec2> offsets(static_cast<std::size_t>(_random.Range(1, MOST_STROKE_POINTS)));
    // Braces fix the order of the two draws, left to right. The arguments of a plain call have no
    // fixed order, and one seed could then give different strokes.
    for (Vec2& offset : offsets) offset = {_random.Range(-reach, reach), _random.Range(-reach, reach)};
    const std::string_view limb = LIMBS[_random.Range(0, static_cast<int>(std::size(LIMBS)))];

    auto stroke = FingerStroke::From(limb, offsets, _random.Value());
    while (stroke && stroke->Advance(Driver::FRAME)) {
        _driver.Step();
        if (Chance(0.005f)) return;  // whatever comes next finds the finger down
    }
}

void Monkey::FightWell() {
    // While the tutorial shows a stroke, tracing it takes the place of the bot.
    if (auto stroke = FingerStroke::AfterHand()) {
        while (stroke->Advance(Driver::FRAME)) _driver.Step();
        return Idle();
    }
    const double end = _played + _random.Range(0.0f, LONGEST_GOOD_FORM);
    _bot.SetEnabled(true);
    while (_played < end && Autopilot::IsFighting()) _driver.Step();
    _bot.SetEnabled(false);
}

void Monkey::Idle() {
    _driver.Wait(_random.Range(0.0f, Chance(0.3f) ? LONGEST_IDLING : 1));
}

void Monkey::Stall() {
    for (int frames = _random.Range(1, MOST_FRAMES); frames > 0; --frames) {
        _driver.Step(Chance(0.2f) ? 0 : _random.Value());
    }
}

void Monkey::VisitBackground() {
    Engine::Current().SetInBackground(true);
    _driver.Step(_random.Range(0.0f, Chance(0.2f) ? LONGEST_ABSENCE : LONGEST_SHORT_ABSENCE));
    Engine::Current().SetInBackground(false);
}

void Monkey::SwitchNetwork() {
    SetOffline(!_offline);
    // The time counts only while offline; the frame handler ignores it otherwise.
    _reconnectAt = _played + _random.Range(0.0f, LONGEST_OFFLINE_SPELL);
}

void Monkey::Restart() {
    _driver.Restart();
    // Gives the device the setting again after the restart, so that it agrees with _offline.
    SetOffline(_offline);
}

void Monkey::SetOffline(bool offline) {
    _driver.GetGame().Device().SetOffline(_offline = offline);
}

Vec2 Monkey::PickControl() {
    std::vector<Vec2> centers;
    for (const UILayout::Node& node : UISystem::Current().Layout().Nodes()) {
        if (node.object->Get<IPointerHandler>()) centers.push_back(node.placement.ScreenRect().Center());
    }
    return centers.empty() ? PickPoint() : centers[_random.Range(0, static_cast<int>(centers.size()))];
}

Vec2 Monkey::PickPoint(float margin) {
    return Vec2{_random.Range(-margin, 1 + margin), _random.Range(-margin, 1 + margin)} * _driver.ScreenSize();
}

}  // namespace vantor
