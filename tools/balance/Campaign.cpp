/*
 * Runs the game for one step without video, reads its roster and levels, and walks the levels in
 * order with a purse to find out which fighter is owned at each.
 */
#include "balance/Campaign.h"

#include "battle/level/LevelManager.h"
#include "playtest/Driver.h"
#include "progression/CharacterRoster.h"

namespace vantor {

Campaign Campaign::Read() {
    Driver driver({.game = {.firstScene = "Gameplay"}, .video = Video::Off});
    driver.Step();
    const auto roster = CharacterRoster::Instance()->All();
    const auto worlds = LevelManager::Instance()->Worlds();

    Campaign campaign;
    for (const CharacterDefinition* fighter : roster) campaign.fighters.push_back(fighter->CharacterName);
    int coins = 0;
    int owned = 0;
    for (int world = 0; world < std::ssize(worlds); ++world) {
        const auto& levels = worlds[world]->Levels;
        for (int level = 0; level < std::ssize(levels); ++level) {
            campaign.steps.push_back({world, level, levels[level]->LevelName, owned});
            // Paid after the step is recorded, so the coins count from the next level on. With
            // rewards of 100 and a next price of 150, two levels buy that fighter and leave 50.
            coins += levels[level]->CoinReward;
            while (owned + 1 < std::ssize(roster) && coins >= roster[owned + 1]->Price) coins -= roster[++owned]->Price;
        }
    }
    return campaign;
}

}  // namespace vantor
