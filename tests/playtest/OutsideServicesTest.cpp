/*
 * Runs the whole game without video from inline scripts, on a temporary data folder that stays the
 * same through a test. Write puts settings there before Play starts a game that reads them, and
 * each further Play is a restart on the data left by the one before. The tests then look at the
 * screen, the journal, the balance or the allocation count.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "allocations/AllocationCount.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Shown.h"
#include "progression/PlayerCurrencyService.h"
#include "support/InterfaceTesting.h"

namespace vantor {

namespace {

/// The whole game, on a data folder in which the test has put the services' files.
class OutsideServicesTest : public testing::Test {
protected:
    void Write(const char* fileName, std::string_view content) {
        // The call returns something true on failure. The assertion leaves only this helper, so
        // the test itself goes on with the failure recorded.
        ASSERT_FALSE(WriteFileAtomically(_folder.Path() / fileName, content));
    }

    void Play(const std::string& script) {
        // The running game ends here, before the next one opens the same folder.
        driver.reset();
        driver.emplace(DriverSettings{.game = {.dataFolder = _folder.Path()}, .video = Video::Off});
        std::istringstream lines(script);
        Script(*driver).Run(lines, "tests/playtests/inline");
    }

    std::string JournalText() const { return ReadFile(_folder.Path() / "analytics.jsonl").value(); }

private:
    TemporaryFolder _folder;

protected:
    // Declared after the folder and so destroyed before it, which lets the game shut down while
    // its files still exist.
    std::optional<Driver> driver;
};

TEST_F(OutsideServicesTest, TheSettingsFileReachesTheDeviceAndTheServices) {
    Write("services.json", R"({"region": "eea", "offline": true, "memoryMB": 1024, "language": "de"})");
    Play(R"(preference TutorialComplete 1
        until shown AcceptButton
        tap AcceptButton
        until shown InternetHelp
        tap InternetHelp
        until log "no Wi-Fi picker" 0
        until shown "No Internet Connection!" 1
        online
        until shown ConsentAccept
        tap ConsentAccept
        until log "2GB devices are disabled"
        until shown MainMenu
        tap SettingsButton
        until shown PrivacyOptionsButton 1
        tap PrivacyOptionsButton
        until shown PrivacyDeny
        tap PrivacyDeny
        until log "Consent Status: Denied" 1)");
}

TEST_F(OutsideServicesTest, ARunWithAdsRepeatsExactly) {
    Write("services.json", R"({"fill": 0.6})");
    // Brings the saved data past the first start, so that both runs below begin at the same stage.
    Play("include steps/splash_to_menu.steps");
    std::string journals[2];
    for (std::string& journal : journals) {
        Play(R"(wait 15
            background
            foreground
            until shown AdClose
            tap AdClose
            wait 5)");
        journal = JournalText();
    }
    // Two journals without any events would be equal as well, so one known event must be there.
    EXPECT_NE(journals[0].find("on_app_pause"), std::string::npos);
    EXPECT_EQ(journals[0], journals[1]);
}

TEST_F(OutsideServicesTest, TwoTapsInOneFrameBringOneVideoAndOneReward) {
    Play(R"(include steps/splash_to_menu.steps
        wait 10
        tap ShopButton
        tap NextButton
        tap BuyButton
        wait 1)");
    // Both taps are posted with no frame between them, so the button gets them in the same one.
    PostTap("AddCoinsButton");
    PostTap("AddCoinsButton");
    driver->Wait(5);
    driver->Tap(CenterOfShown("AdClose").value());
    driver->Wait(1);
    // A single tap has closed the video, so a second one queued behind it would still be on show.
    EXPECT_FALSE(IsShown("AdClose"));
    EXPECT_EQ(PlayerCurrencyService::Instance()->Balance(), 500);
}

TEST_F(OutsideServicesTest, AnIdleFrameUnderTheBannerAllocatesNothing) {
    Play("include steps/splash_to_menu.steps\n until shown AdBanner\n wait 10");
    const std::size_t before = AllocationCount();
    driver->Wait(20);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace

}  // namespace vantor
