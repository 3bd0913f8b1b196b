/*
 * Steers a seeded game with a bot and an autopilot, and turns an outcome that a benchmark cannot
 * use into an exception. Frame times come from a stopwatch hung between the driver's two frame
 * events.
 */
#include "bench/MeasuredGame.h"

#include "battle/level/LevelManager.h"

namespace vantor {
namespace {

constexpr std::uint64_t SEED = 1;
constexpr int BEST_FIGHTER = 7;
constexpr float LONGEST_FIGHT = 300;  // seconds

}  // namespace

MeasuredGame::MeasuredGame(Video video, CampaignPlace place)
    : _driver({.game = {.seed = SEED}, .video = video}), _bot(SEED) {
    _driver.DiscardLog();
    // Subscribed here, ahead of the stopwatch that TimeFrames adds later: the bot has to think
    // before the restart for its time to stay out.
    _driver.BeforeFrame.Subscribe(this, [this] { _bot.Update(Driver::FRAME); });
    Prefs().SetInt("TutorialComplete", 1);
    Prefs().SetInt(fmt::format("CharOwned_{}", BEST_FIGHTER), 1);
    Prefs().SetInt("SelectedCharIndex", BEST_FIGHTER);
    Prefs().SetInt(LevelManager::PREF_WORLD, place.world);
    Prefs().SetInt(LevelManager::PREF_LEVEL, place.level);
}

void MeasuredGame::ReachFight() {
    if (!_autopilot.ReachFight()) throw PlaytestFailure("no fight was reached");
}

FightResult MeasuredGame::Fight() {
    const FightResult result = _autopilot.AwaitResult(LONGEST_FIGHT);
    if (result == FightResult::Undecided) throw PlaytestFailure("the fight did not end");
    return result;
}

std::vector<double> MeasuredGame::TimeFrames(const std::function<void()>& play) {
    std::vector<double> frames;
    Stopwatch stopwatch;
    // Declared after the locals that the handlers refer to, and so destroyed before them.
    const Tracked listener;
    _driver.BeforeFrame.Subscribe(&listener, [&] { stopwatch = {}; });
    _driver.AfterFrame.Subscribe(&listener, [&] { frames.push_back(stopwatch.Milliseconds()); });
    play();
    return frames;
}

}  // namespace vantor
