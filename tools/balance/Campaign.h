#pragma once

#include <string>
#include <vector>

namespace vantor {

/// A level, as it is met by a player who has only the levels' coins and buys each next fighter as soon as they reach.
struct CampaignStep {
    int world = 0;  // from 0, as is the level
    int level = 0;
    std::string name;
    int ownedFighter = 0;  // in the roster
};

struct Campaign {
    /// From the shipped game.
    static Campaign Read();

    std::vector<CampaignStep> steps;
    std::vector<std::string> fighters;  // from the starter to the best
};

}  // namespace vantor
