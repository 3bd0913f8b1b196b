#include <gmock/gmock.h>

#include <sstream>

#include "playtest/Referee.h"
#include "playtest/Script.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RefereeTest, AWinPaidAgainAfterTheHeroOffersVideoIsAFoul) {
    Driver driver({.video = Video::Off});
    const Referee referee(driver);
    std::istringstream lines(R"(preference CharOwned_7 1
        preference SelectedCharIndex 7
        preference RewardProgress_LevelsCompleted 4
        include steps/menu_to_fight.steps
        include steps/win_fight.steps
        until shown HeroUnlock 2
        tap ClaimButton
        until shown "Reward earned!"
        tap AdClose
        until gone HeroUnlock 1)");
    Script(driver).Run(lines, "tests/playtests/inline");  // the game's own payments are fair

    // The video brought a fighter, so these coins have nothing of their own.
    PlayerCurrencyService::Instance()->Add(100);
    EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("a win was paid twice")));
}

}  // namespace
}  // namespace vantor
