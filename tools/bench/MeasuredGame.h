#pragma once

#include <functional>
#include <vector>

#include "bench/Measures.h"
#include "playtest/Autopilot.h"
#include "playtest/Bot.h"

namespace vantor {

/// A place in the campaign, from 0.
struct CampaignPlace {
    int world = 0;
    int level = 0;
};

/// The shipped game from its splash on, with the bot playing and a stopwatch on each frame. Whatever runs frames throws
/// a `PlaytestFailure` when the game does not get where it should.
class MeasuredGame final : public Tracked {
public:
    /// A returning player who has come as far as `place`, with the best fighter.
    MeasuredGame(Video video, CampaignPlace place);

    /// Taps through whatever is on the screen until the next fight is on.
    void ReachFight();

    /// Lets the bot play the running fight to its end.
    FightResult Fight();

    /// How long each frame that `play` runs takes, in milliseconds, with its drawing finished. The bot's own thinking
    /// is left out.
    std::vector<double> TimeFrames(const std::function<void()>& play);

    Driver& GetDriver() { return _driver; }
    const Bot& GetBot() const { return _bot; }

private:
    Driver _driver;
    Bot _bot;
    Autopilot _autopilot{_driver};
};

}  // namespace vantor
