#include <gmock/gmock.h>

#include <sstream>

#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "playtest/Autopilot.h"
#include "playtest/Bot.h"
#include "playtest/Script.h"
#include "playtest/Shown.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A returning player in the EEA on a slow network, in a running fight.
class AutopilotTest : public testing::Test {
protected:
    AutopilotTest() {
        EXPECT_FALSE(WriteFileAtomically(_folder.Path() / "services.json", R"({"region": "eea", "latency": 4})"));
        EXPECT_FALSE(
            WriteFileAtomically(_folder.Path() / "preferences.json",
                                R"({"PrivacyPolicy": 1, "ZelvoPrefs_PrivacyPolicy": 1, "TutorialComplete": 1})"));
        driver.emplace(DriverSettings{.game = {.dataFolder = _folder.Path()}, .video = Video::Off});
        Play("reach-fight");
    }

    void Play(const std::string& commands) {
        std::istringstream lines(commands);
        Script(*driver).Run(lines, "test");
    }

private:
    TemporaryFolder _folder;

protected:
    std::optional<Driver> driver;
};

TEST_F(AutopilotTest, AnswersAFormThatComesLateOverTheFight) {
    Play("until shown ConsentAccept 10");  // asked for at the start, it comes only once the fight is on
    ASSERT_TRUE(Engine::Current().IsHeld());

    Bot bot(1);
    const Tracked listener;
    driver->BeforeFrame.Subscribe(&listener, [&] { bot.Update(Driver::FRAME); });
    EXPECT_EQ(Autopilot(*driver).AwaitResult(300), FightResult::Won);
    EXPECT_FALSE(IsShown("ConsentAccept"));
}

TEST_F(AutopilotTest, TellsADefeatFromAWin) {
    // Left one blow from the end, and idle, the player falls to the enemy.
    Health& health = *LevelManager::Instance()->PlayerHealth();
    health.TakeDamage(health.CurrentHealth() - 1);
    EXPECT_EQ(Autopilot(*driver).AwaitResult(120), FightResult::Lost);
    EXPECT_TRUE(health.IsDead());
}

TEST_F(AutopilotTest, StillFailsAFightThatNeverEndsOrAHoldWithNoWayOn) {
    EXPECT_EQ(Autopilot(*driver).AwaitResult(5), FightResult::Undecided);

    Engine::Current().Hold();  // as an overlay with nothing to tap would
    EXPECT_THAT([&] { (void)Autopilot(*driver).AwaitResult(300); },
                ThrowsMessage<PlaytestFailure>(HasSubstr("nothing answers what holds the fight")));
    Engine::Current().Release();
}

}  // namespace
}  // namespace vantor
