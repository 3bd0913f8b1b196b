/*
 * Checks the two ways to a store rating: the direct prompt, and the row of stars that comes before
 * it. The services are faked, so the tests tap stars by name and then read the recorded calls, the
 * opened pages and the saved preferences. Launch comes before the prompt wherever a working store
 * is wanted; without one, the prompt falls back to opening the store page. Time matters
 * throughout, because the prompt waits between requesting a review and launching it.
 */
#include "progression/RateUs.h"

#include "engine/ui/UISystem.h"
#include "progression/ProgressionTypes.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using testing::ElementsAre;

constexpr const char* STORE_PAGE = "https://store.example.com/store/apps/details?id=com.example.game";

class RateUsTest : public ServicesTest {
protected:
    RateUsTest() { RegisterProgressionTypes(types); }

    RateUs& SpawnPrompt() { return *Spawn(R"({"extends": "ui/RateUs"})").Get<RateUs>(); }

    // Activates the panel by hand, since these tests start from the stars and not from whatever
    // would bring them up in play.
    SceneObject& ShowStars() {
        Launch();
        SceneObject& panel = *SpawnPrompt().Object().Find("RateUsPanel");
        panel.SetActive(true);
        return panel;
    }
};

TEST_F(RateUsTest, EachPromptRequestsAReviewAndLaunchesItASecondLater) {
    Launch();
    RateUs& rateUs = SpawnPrompt();
    // The second round shows that a finished review leaves the prompt ready for another.
    for (int prompt = 1; prompt <= 2; ++prompt) {
        rateUs.ShowPlayStoreRateUs();
        RunSeconds(0.9f);
        // At 0.9 seconds only the earlier prompts have launched; the current one follows before
        // 1.4 seconds, in time for the tap.
        EXPECT_EQ(CountCalls("Review", "LaunchReviewFlow"), prompt - 1);
        RunSeconds(0.5f);
        Tap("ReviewStar4");
        EXPECT_EQ(CountCalls("Review", "RequestReviewFlow"), prompt);
        EXPECT_EQ(CountCalls("Review", "SheetDismissed", {{"stars", 4}}), prompt);
    }
    EXPECT_FALSE(engine->IsHeld());
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST_F(RateUsTest, OpensTheStorePageOnceWhenThereIsNoStoreOrItFails) {
    SpawnPrompt().ShowPlayStoreRateUs();
    RunSeconds(0.9f);
    EXPECT_TRUE(device.openedUrls.empty());
    RunSeconds(2);
    EXPECT_THAT(device.openedUrls, ElementsAre(STORE_PAGE));

    // The connection drops either before the request has had any time to run or half a second
    // later, between request and launch. Both must end in exactly one opened page.
    for (const float secondsOnline : {0.0f, 0.5f}) {
        Launch();
        device.openedUrls.clear();
        device.reachable = true;
        SpawnPrompt().ShowPlayStoreRateUs();
        RunSeconds(secondsOnline);
        device.reachable = false;
        RunSeconds(3);
        EXPECT_THAT(device.openedUrls, ElementsAre(STORE_PAGE));
    }

    // A build for another store names its host in the prompt's asset.
    Launch();
    device.openedUrls.clear();
    // The device is still offline from the loop above, so the fallback runs again. The host ends
    // in a slash, which must not be doubled when the path is joined to it.
    Spawn(R"({"extends": "ui/RateUs", "components": {"RateUs": {"_storeHost": "https://other.example.org/"}}})")
        .Get<RateUs>()
        ->ShowPlayStoreRateUs();
    RunSeconds(3);
    EXPECT_THAT(device.openedUrls, ElementsAre("https://other.example.org/store/apps/details?id=com.example.game"));
}

TEST_F(RateUsTest, ALowRatingIsRecordedOnceAndStaysInTheGame) {
    SceneObject& panel = ShowStars();
    // How much wider the row of stars is drawn than it lies at rest: it swells and shrinks until a star is tapped.
    const auto swell = [row = panel.Find("StarRow")] {
        // The placement is looked up on each call, so the lambda measures the latest layout. A row
        // drawn 102 pixels wide over a resting width of 100 gives 0.02.
        const UIPlacement& placement = *UISystem::Current().Layout().Find(row);
        return placement.frame.toScreen.Bounds(placement.frame.Box()).Size().x / placement.ScreenRect().Size().x - 1;
    };
    RunSeconds(0.7f);
    EXPECT_GT(swell(), 0.02f);
    Tap("RateStar3");
    // The first tap settles the rating, so this one must neither light the fourth star nor send a
    // second event.
    Tap("RateStar5");
    EXPECT_TRUE(panel.Find("RateStar3")->Find("Star")->IsActiveInHierarchy());
    EXPECT_FALSE(panel.Find("RateStar4")->Find("Star")->IsActiveSelf());
    EXPECT_FALSE(IsShown("RatePointer"));
    RunSeconds(0.2f);
    EXPECT_NEAR(swell(), 0, 1e-4f) << "the stars stand still once rated";

    RunSeconds(2);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_THAT(Calls("GameAnalytics", "NewDesignEvent"), ElementsAre(Json({{"name", "rate_3"}})));
    EXPECT_THAT(Calls("AppMetrics", "ReportEvent"), ElementsAre(Json({{"name", "rate_3"}})));
    EXPECT_EQ(CountCalls("Review", "RequestReviewFlow"), 0);
    EXPECT_EQ(Prefs().GetInt("Rated"), 1);
}

// Four stars is enough to bring up the review sheet, while three in the test above is not.
TEST_F(RateUsTest, AHighRatingGoesOnToTheStore) {
    ShowStars();
    Tap("RateStar4");
    EXPECT_TRUE(RunUntil([&] { return IsShown("ReviewNotNow"); }, 2));
}

}  // namespace

}  // namespace vantor
