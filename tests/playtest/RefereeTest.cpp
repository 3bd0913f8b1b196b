#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "battle/level/LevelManager.h"
#include "monetization/MonetizationPreferences.h"
#include "playtest/Referee.h"
#include "playtest/Script.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void Play(Driver& driver, const std::string& commands) {
    std::istringstream lines(commands);
    Script(driver).Run(lines, "tests/playtests/inline");
}

TEST(RefereeTest, AWinPaidAgainAfterTheHeroOffersVideoIsAFoul) {
    Driver driver({.video = Video::Off});
    const Referee referee(driver);
    Play(driver, R"(preference CharOwned_7 1
        preference SelectedCharIndex 7
        preference RewardProgress_LevelsCompleted 4
        include steps/menu_to_fight.steps
        include steps/win_fight.steps
        until shown HeroUnlock 2
        tap ClaimButton
        until shown "Reward earned!"
        tap AdClose
        until gone HeroUnlock 1)");  // the game's own payments are fair

    // The video brought a fighter, so these coins have nothing of their own.
    PlayerCurrencyService::Instance()->Add(100);
    EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("a win was paid twice")));
}

/// Each rule of the referee, first kept by what the game does as it is played, and then broken.
TEST(RefereeTest, CallsEachFoulAfterAFairStart) {
    constexpr const char* MENU = "preference PlayerCoins 1000\ninclude steps/splash_to_menu.steps\n";
    constexpr const char* FIGHT = "include steps/menu_to_fight.steps\n";
    // Short of coins, a player gives a fight up for the shop, where a video tops them up, and they buy a fighter.
    constexpr const char* SHOP = R"(preference PlayerCoins 1100
        include steps/menu_to_fight.steps
        tap SettingsButton
        wait 1
        tap HomeButton
        until shown MainMenu 1
        until shown AdBanner
        wait 1
        tap ShopButton
        until shown "Selected" 1
        tap RoccoCard
        tap BuyButton
        until shown NotEnoughCoins 1
        tap AddCoinsButton
        until shown "Reward earned!"
        tap AdClose
        until gone NotEnoughCoins 1
        tap BuyButton
        until log "Player swapped to 'Rocco'" 1
        tap CloseButton)";
    const auto coins = [] { return PlayerCurrencyService::Instance(); };
    const auto passALevel = [] {
        MonetizationPreferences::TotalLevelsCompleted.Set(MonetizationPreferences::TotalLevelsCompleted.Get() + 1);
    };
    const struct {
        std::string commands;
        std::function<void()> breakRule;
        const char* foul;
    } cases[] = {
        {SHOP, [&] { coins()->Spend(100); }, "coins were spent and no fighter came"},
        {FIGHT, [&] { coins()->Add(100); }, "coins were paid without a win or a video"},
        // An advertisement that holds the game but pays nothing: the one shown on coming back to it.
        {std::string(FIGHT) +
             "background\nwait 1\nforeground\nuntil shown AdClose 5\ntap AdClose\nuntil gone AdClose 5",
         [&] { coins()->Add(100); }, "coins were paid without a win or a video"},
        {std::string(MENU) + "tap DailyRewardButton\ntap ClaimButton\nuntil shown \"Come Back Tomorrow\" 0",
         [&] { coins()->Add(250); }, "the daily reward was paid twice in a day"},
        // With the purse full, the win's payment leaves the balance as it was, and is fair all the same.
        {std::string("preference PlayerCoins 2147483647\n") + FIGHT + "include steps/win_fight.steps\nwait 1",
         [] { LevelManager::Instance()->OnLevelComplete.Raise(LevelManager::Instance()->CurrentLevel()); },
         "a level was won twice"},
        {FIGHT, passALevel, "a level was passed without a win"},
        // Once for the win, and then again.
        {std::string(FIGHT) + "include steps/win_fight.steps\nwait 1", passALevel, "a level was passed without a win"},
        {std::string(FIGHT) + "tap SettingsButton\nuntil shown Paused 0\nwait 2", [] { Time::SetScale(1); },
         "time runs behind a panel that should hold it"},
        {MENU, [] { Time::SetFixedStep(0); }, "time or physics stays stopped or slow with no panel in front"},
    };
    for (const auto& [commands, breakRule, foul] : cases) {
        SCOPED_TRACE(foul);
        Driver driver({.video = Video::Off});
        const Referee referee(driver);
        ASSERT_NO_THROW(Play(driver, commands));
        breakRule();
        EXPECT_THAT([&] { driver.Wait(6); }, ThrowsMessage<PlaytestFailure>(HasSubstr(foul)));
    }
}

}  // namespace
}  // namespace vantor
