/*
 * Leads the game from screen to screen into a fight, and then steps it until the fight is decided.
 * Both loops alternate a short wait for their goal with a tap on a button from one ordered list,
 * so no script of the screens is needed. IsFighting uses the same list: while one of its buttons
 * can be found, the fight does not count as reached.
 */
#include "playtest/Autopilot.h"

#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "battle/line/DrawManager.h"
#include "engine/ui/UISystem.h"
#include "progression/TutorialState.h"

namespace vantor {
namespace {

constexpr float TAP_INTERVAL = 0.4f;  // seconds
constexpr float LONGEST_HOLD = 60;    // seconds that a form or a dialog may stand in front of a fight with no way on

// The buttons that lead on, those that can lie on top first.
constexpr std::string_view WAYS_ON[] = {
    "ConsentAccept", "PrivacyAllow", "ReviewNotNow", "AdClose",     "InternetRetry", "PolicyAccept",
    "RateStar5",     "AcceptButton", "SkipButton",   "CloseButton", "GotItButton",   "NoThanksButton",
    "RetryButton",   "NextButton",   "BackButton",   "FightButton",
};

// The first match wins: with CloseButton and FightButton both on screen, CloseButton is the one
// returned.
std::optional<Vec2> FindWayOn() {
    for (const std::string_view button : WAYS_ON) {
        if (const auto center = UISystem::Current().Locate(button)) return center;
    }
    return std::nullopt;
}

}  // namespace

bool Autopilot::IsFighting() {
    const auto levels = LevelManager::Instance();
    const auto drawing = DrawManager::Instance();
    const bool running = Time::Scale() > 0 && !Engine::Current().IsHeld() && !Engine::Current().IsInBackground();
    return running && levels && levels->FirstEnemyHealth() && drawing && drawing->CanDraw() &&
           !TutorialState::ShouldShowTutorial() && !FindWayOn();
}

bool Autopilot::ReachFight(float seconds) {
    for (float waited = 0; waited < seconds; waited += TAP_INTERVAL) {
        // The wait also spaces the taps, giving the game up to 24 frames to react before the next
        // button is looked for.
        if (_driver.WaitUntil(IsFighting, TAP_INTERVAL)) return true;
        if (const auto center = FindWayOn()) _driver.Tap(*center);
    }
    return false;
}

FightResult Autopilot::AwaitResult(float seconds) {
    FightResult result = FightResult::Undecided;
    // The handlers write to result, a local. The listener is declared after it and so is destroyed
    // before it.
    const Tracked listener;
    // Dereferenced unchecked: a level has to be loaded before this is called.
    LevelManager& levels = *LevelManager::Instance();
    levels.OnLevelComplete.Subscribe(&listener, [&](const LevelDefinition*) { result = FightResult::Won; });
    levels.OnPlayerDied.Subscribe(&listener, [&] { result = FightResult::Lost; });

    float heldWithNoWayOn = 0;
    for (float waited = 0; waited < seconds; waited += TAP_INTERVAL) {
        if (_driver.WaitUntil([&] { return result != FightResult::Undecided; }, TAP_INTERVAL)) return result;
        if (!Engine::Current().IsHeld()) {
            heldWithNoWayOn = 0;
        } else if (const auto center = FindWayOn()) {
            _driver.Tap(*center);
        } else if ((heldWithNoWayOn += TAP_INTERVAL) >= LONGEST_HOLD) {
            throw PlaytestFailure("nothing answers what holds the fight");
        }
    }
    return FightResult::Undecided;
}

}  // namespace vantor
