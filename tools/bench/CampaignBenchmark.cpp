#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/MeasuredGame.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

constexpr int CAMPAIGN_LEVELS = 25;
constexpr int LEVELS_OF_A_LONG_RUN = 100;

/// Plays the running level, again if need be, until it is won.
void Win(MeasuredGame& game) {
    while (game.Fight() != FightResult::Won) game.ReachFight();
}

/// Every switch of the campaign, each of which shows its arena and enemies for the first time. To save minutes the
/// fights between them are not drawn, which can only leave more for the switches to do.
void LevelSwitch(benchmark::State& state) {
    MeasuredGame game(Video::EveryFrame, {});
    Driver& driver = game.GetDriver();
    game.ReachFight();
    std::vector<double> longest;
    for ([[maybe_unused]] auto level : state) {
        driver.GetGame().SetDrawsEachFrame(false);
        Win(game);
        driver.GetGame().SetDrawsEachFrame(true);

        bool offersNext = false;
        std::size_t framesBeforeNext = 0;
        const Tracked listener;
        driver.AfterFrame.Subscribe(&listener, [&] {
            framesBeforeNext += !offersNext;
            offersNext = offersNext || UISystem::Current().Locate("NextButton");
        });
        const std::vector<double> frames = game.TimeFrames([&] { game.ReachFight(); });
        longest.push_back(Longest({frames.begin() + static_cast<std::ptrdiff_t>(framesBeforeNext), frames.end()}));
    }
    state.counters["level_switch_ms"] = Longest(longest);
    state.counters["level_switch_typical_ms"] = Median(longest);
}

void LongRun(benchmark::State& state) {
    MeasuredGame game(Video::Off, {});
    std::vector<double> resident;
    for ([[maybe_unused]] auto level : state) {
        game.ReachFight();
        Win(game);
        resident.push_back(ResidentMegabytes());
    }
    state.counters["rss_growth_mb"] = resident.back() - resident[CAMPAIGN_LEVELS - 1];
}

BENCHMARK(LevelSwitch)->Iterations(CAMPAIGN_LEVELS - 1);
BENCHMARK(LongRun)->Iterations(LEVELS_OF_A_LONG_RUN);

}  // namespace
}  // namespace vantor
