#pragma once

#include <cstdint>
#include <optional>

#include "playtest/Autopilot.h"
#include "playtest/Bot.h"

namespace vantor {

/// Who fights where. All indices are from 0.
struct Trial {
    int world = 0;
    int level = 0;
    int fighter = 0;                 // in the roster
    std::optional<BotSettings> bot;  // none for a player who does nothing
};

struct TrialOutcome {
    FightResult result = FightResult::Undecided;
    float seconds = 0;     // on the player's clock, from the end of the countdown to the deciding blow
    float healthLeft = 0;  // the player's, as a share
};

/// Starts the real game without video and fights the level once, with no revive. The seed is the game's and the bot's.
TrialOutcome Play(const Trial& trial, std::uint64_t seed);

}  // namespace vantor
