/*
 * Plays one level in a fresh game: preferences choose the place and the fighter, the autopilot
 * walks there, and listeners keep the time until the result is in.
 */
#include "balance/Trial.h"

#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "progression/CharacterRoster.h"

namespace vantor {
namespace {

constexpr float LONGEST_FIGHT = 180;  // seconds

}  // namespace

TrialOutcome Play(const Trial& trial, std::uint64_t seed) {
    Driver driver({.game = {.seed = seed}, .video = Video::Off});
    driver.DiscardLog();
    // These must be set before the autopilot sets off, since they decide which fight it reaches.
    Prefs().SetInt("TutorialComplete", 1);
    Prefs().SetInt(fmt::format("{}{}", CharacterRoster::OWNED_PREFIX, trial.fighter), 1);
    Prefs().SetInt(CharacterRoster::SELECTED_KEY, trial.fighter);
    Prefs().SetInt(LevelManager::PREF_WORLD, trial.world);
    Prefs().SetInt(LevelManager::PREF_LEVEL, trial.level);

    Autopilot autopilot(driver);
    if (!autopilot.ReachFight()) throw PlaytestFailure("no fight was reached");

    Bot bot(seed, trial.bot.value_or(BotSettings{}));
    // For an idle player the bot exists but is switched off.
    bot.SetEnabled(trial.bot.has_value());
    float seconds = 0;
    float lastKill = 0;
    const Tracked listener;
    LevelManager& levels = *LevelManager::Instance();
    levels.OnEnemyKilled.Subscribe(&listener, [&] { lastKill = seconds; });
    // Subscribed only once the fight is reached, so the way there adds no time.
    driver.BeforeFrame.Subscribe(&listener, [&] {
        seconds += Driver::FRAME;
        bot.Update(Driver::FRAME);
    });

    const FightResult result = autopilot.AwaitResult(LONGEST_FIGHT);
    const Health& health = *levels.PlayerHealth();
    // If the last kill falls at 42 s and the win is seen at 45 s, 42 is returned. Other results
    // count every frame.
    return {result, result == FightResult::Won ? lastKill : seconds, health.CurrentHealth() / health.MaxHealth()};
}

}  // namespace vantor
