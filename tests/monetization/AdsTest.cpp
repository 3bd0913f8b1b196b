/*
 * Runs the ads code against scripted ad networks and a scripted device, and checks what it
 * requests, shows and reports as revenue. A test launches the app, sets how often each network
 * fills a request, lets simulated time pass, then counts the recorded calls or looks for names on
 * screen. Recorded calls start from nothing at each launch, while stored preferences carry over,
 * which is how a test gets to a second run. Fill rates for the first loads must be set before
 * `StartPackage`, through `settings` ahead of the launch or through `services` after it.
 */
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ads/admob/AdmobCollapsibleBanner.h"
#include "monetization/ads/admob/AdmobFullScreenUnits.h"
#include "monetization/ads/admob/AdmobViewUnits.h"
#include "monetization/ads/applovin/ApplovinFullScreenUnits.h"
#include "monetization/ads/applovin/ApplovinViewUnits.h"
#include "monetization/ads/components/RepeatingIntersitial.h"
#include "monetization/ads/components/RewardedAdAdapter.h"
#include "services/local/overlays/FullScreenTestAd.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using namespace MonetizationServices;
using testing::ElementsAre;

class AdsTest : public ServicesTest {
protected:
    // The body runs before the members are destroyed, so the app quits while the ad units declared
    // below still exist.
    ~AdsTest() override { QuitApp(); }

    /// Runs to where an interstitial may be shown.
    void LaunchPastTheGates(double mediationFill = 1) {
        // The fill is set between the launch and the start of the package so that the very first
        // loads meet it. Four completed levels pass the level gate, and 14 seconds outlast the
        // pause at the start.
        Launch();
        services->Mediation().SetFill(mediationFill);
        MonetizationPreferences::TotalLevelsCompleted.Set(4);
        StartPackage();
        RunSeconds(14);
    }

    void ArmAppOpenOnLoad() {
        WriteAsset("Configurations/AdUnitsSettings.json", R"({"type": "AdUnitsConfiguration",
            "Applovin": {"AdUnitsInfo": [{"AdType": "AppOpen", "AdUnitId": "first"}]},
            "Admob": {"AdUnitsInfo": [{"AdType": "AppOpen", "AdUnitId": "second"}]}})");
    }

    void LeaveAndReturn() {
        // No frame runs in the background. The three frames after the return give an app-open ad
        // time to come up, so callers can look for it at once.
        engine->SetInBackground(true);
        engine->SetInBackground(false);
        RunFrames(3);
    }

    /// How far the progress bar of the full-screen ad on show has run.
    static float AdProgress() {
        float fill = 0;
        // The largest fill counts if there are several ads, and the result is 0 if there are none.
        for (FullScreenTestAd* ad : World::Current().FindAll<FullScreenTestAd>()) {
            fill = std::max(fill, ad->Object().Find("AdProgress")->Get<Image>()->FillAmount());
        }
        return fill;
    }

    int CountShows() const { return CountCalls("Mediation", "Show") + CountCalls("MobileAds", "Show"); }
    int CountLoads(std::string_view id) const { return CountCalls("Mediation", "Load", {{"adUnitId", id}}); }
    int CountRevenue(const Json& filter) const { return CountCalls("AppMetrics", "ReportAdRevenue", filter); }

    /// Whole seconds until the mediation SDK is next asked for an interstitial.
    long SecondsUntilNextLoad() {
        // Waits in steps of about 0.2 seconds until the load count rises. Call it just as a load
        // goes out: the reply takes `latency` before the wait begins, so that is taken off, and
        // rounding absorbs the step. A wait of 4 seconds is seen as 4 plus latency plus at most a
        // step, and comes out as 4. It gives up after 100 seconds, beyond the longest wait
        // expected.
        const double start = clock.Seconds();
        for (const int loads = CountLoads("mediation-interstitial"); CountLoads("mediation-interstitial") == loads;) {
            RunFrames(4, 0.05f);
            if (clock.Seconds() - start > 100) break;
        }
        return std::lround(clock.Seconds() - start - settings.latency);
    }

    // Units that tests drive directly, with ids of their own, next to those the app sets up. They
    // outlive a relaunch within a test and are initialized again after it.
    AdmobAppOpen admobAppOpen;
    ApplovinAppopen applovinAppOpen;
    AdmobMRec admobMRec;
    ApplovinMRec applovinMRec;
    AdmobCollapsibleBanner collapsible;
};

/// Runs once with the first network serving, and once with the second.
class EitherNetworkTest : public AdsTest, public testing::WithParamInterface<bool> {
protected:
    // `true` leaves the first network with nothing to give, so that the second has to serve.
    void SetUp() override { LaunchPastTheGates(GetParam() ? 0 : 1); }

    const char* Serving() const { return GetParam() ? "MobileAds" : "Mediation"; }
};

INSTANTIATE_TEST_SUITE_P(Ads, EitherNetworkTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Second" : "First"; });

TEST_P(EitherNetworkTest, AnInterstitialHoldsTheGameAndThePauseRunsFromItsClose) {
    int closed = 0;
    Ads::ShowInterstitial("level_complete", [&] { ++closed; });
    RunFrames(2);
    // Read after two frames, when the hold is in force. Game time must still be the same 20
    // seconds later although its scale stays 1, so the hold does not work through the scale.
    const float heldAt = Time::Now();
    EXPECT_FALSE(IsShown("AdClose"));
    EXPECT_TRUE(IsShown("Interstitial"));
    RunSeconds(1.5f);
    EXPECT_NEAR(AdProgress(), 0.5f, 0.1f);
    RunSeconds(18.5f);
    EXPECT_EQ(AdProgress(), 1);
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(CountRevenue({{"placementName", "level_complete"}}), 1) << "revenue does not wait for the close";

    Tap("AdClose");
    EXPECT_EQ(closed, 1);
    // The ad was up for 20 seconds, so a pause of ten seconds counted from its opening would be
    // over by now. At 9.5 seconds after the close it still refuses, and at 10.5 it lets the next
    // one through.
    RunSeconds(9.5f);
    Ads::ShowInterstitial("too_soon", [&] { ++closed; });
    EXPECT_FALSE(Ads::HasInterstitial());
    RunSeconds(1);
    Ads::ShowInterstitial("level_fail_retry");
    WatchAndCloseAd();

    // The refused request drops its callback: it runs neither at once nor when the later ad
    // closes.
    EXPECT_EQ(closed, 1);
    // The two counts agree only if the other network showed nothing.
    EXPECT_EQ(CountCalls(Serving(), "Show"), 2);
    EXPECT_EQ(CountShows(), 2);
    EXPECT_EQ(CountCalls("EventAnalytics", "LogEvent", {{"name", "inter_level_fail_retry"}}), 1);
    const auto extras = Calls("EventAnalytics", "LogEvent", {{"name", "Extras"}});
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0]["parameters"]["FirstInterstitialNetworkIndex"], GetParam() ? "1" : "0");
}

TEST_P(EitherNetworkTest, ARewardIsPaidOnlyWhenEarnedAndThenDelaysInterstitials) {
    int rewards = 0;
    Ads::ShowRewarded([&] { ++rewards; }, "skipped");
    RunSeconds(2.5f);
    Tap("AdClose");
    RunSeconds(5);
    EXPECT_EQ(rewards, 0);
    // Five seconds after an ad that was left early an interstitial is still allowed, whereas five
    // seconds after an earned reward it is not. Only the reward restarts the pause.
    EXPECT_TRUE(Ads::HasInterstitial());

    ASSERT_TRUE(Ads::HasRewarded());
    // A reward paid while the game is still held would add 100, so a total of 1 proves both that
    // it is paid once and that the hold has ended by then.
    Ads::ShowRewarded([&] { rewards += engine->IsHeld() ? 100 : 1; }, "level_fail_revive");
    WatchAndCloseAd();
    RunSeconds(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Ads::HasInterstitial());
    EXPECT_EQ(CountCalls(Serving(), "Show"), 2);
    EXPECT_EQ(CountCalls("AppMetrics", "ReportEvent", {{"name", "rv_level_fail_revive"}}), 1);
}

TEST_P(EitherNetworkTest, AFullScreenAdPutsOffTheNextAppOpenAd) {
    const std::pair<const char*, std::function<void()>> ads[] = {
        {"rewarded", [] { Ads::ShowRewarded({}, "extra_coins"); }},
        {"interstitial", [] { Ads::ShowInterstitial("level_complete"); }},
    };
    int shows = 0;
    for (const auto& [kind, show] : ads) {
        // Outlasts the ten-second gap left by the ad of the round before, so the next one is not
        // refused.
        RunSeconds(10.5f);
        show();
        WatchAndCloseAd();
        LeaveAndReturn();
        // The expected count rises to 1 and then 2. An app-open ad on the return would make it one
        // higher.
        EXPECT_EQ(CountCalls(Serving(), "Show"), ++shows) << "no app-open ad right after the " << kind;
        RunSeconds(1);
    }
}

TEST_P(EitherNetworkTest, OneBannerShowsAndMovesAndAnAppOpenAdTakesItsPlace) {
    Ads::ShowBanner();
    RunSeconds(2);
    EXPECT_GT(UISystem::Current().Locate("AdBanner").value().y, Screen::Size().y * 0.9f);
    EXPECT_EQ(CountRevenue({{"adType", "Banner"}, {"placementName", GetParam() ? "none" : "adaptive"}}), 1);
    // The empty filter matches every revenue report, so nothing but the banner has paid so far.
    EXPECT_EQ(CountRevenue({}), 1);
    EXPECT_EQ(CountLogged("REFRESH : Enabled"), 1) << "refreshing is switched on once, not at each load";

    Tap("AdBanner");
    LeaveAndReturn();
    EXPECT_EQ(CountShows(), 0) << "the return from a clicked ad brings no other";

    // Now the gap is over, so the same return brings an app-open ad, and the banner is off the
    // screen while it shows.
    RunSeconds(10.5f);
    LeaveAndReturn();
    EXPECT_FALSE(IsShown("AdBanner"));
    WatchAndCloseAd();
    EXPECT_EQ(CountCalls(Serving(), "Show"), 1);
    EXPECT_EQ(CountRevenue({{"adType", "Other"}, {"placementName", "on_app_pause"}}), 1);

    Ads::RepositionBanner(BannerPosition::Top);
    EXPECT_LT(UISystem::Current().Locate("AdBanner").value().y, Screen::Size().y * 0.1f);
    Ads::HideBanner();
    // Longer than the one-minute refresh, which must not bring a hidden banner back.
    RunSeconds(70);
    EXPECT_FALSE(IsShown("AdBanner"));
}

TEST_F(AdsTest, ABannerSpansTheScreenUnlessTheSettingsAskForTheSimpleSizeOnEitherNetwork) {
    constexpr float FULL_WIDTH = 0, SIMPLE_WIDTH = 960;  // the test strip's width, in canvas units
    for (const bool second : {false, true}) {
        for (const auto& [size, width] :
             {std::pair("Adaptive", FULL_WIDTH), std::pair("Simple_320x50", SIMPLE_WIDTH)}) {
            SCOPED_TRACE(fmt::format("{} on the {} network", size, second ? "second" : "first"));
            // The doubled braces come out as single ones, and the lone pair takes the size. The
            // settings are written before the launch of each pass, so that launch starts with
            // them.
            WriteAsset("Configurations/AdUnitsSettings.json", fmt::format(R"({{"type": "AdUnitsConfiguration",
                "BannerSettings": {{"bannerSize": "{}", "BannerPosition": "Bottom"}},
                "Applovin": {{"AdUnitsInfo": [{{"AdType": "Banner", "AdUnitId": "first"}}]}},
                "Admob": {{"AdUnitsInfo": [{{"AdType": "Banner", "AdUnitId": "second"}}]}}}})",
                                                                          size));
            LaunchPastTheGates(second ? 0 : 1);
            Ads::ShowBanner();
            RunSeconds(2);
            ASSERT_TRUE(IsShown("AdBanner"));
            EXPECT_EQ(World::Current().Find("AdBanner")->Get<RectTransform>()->Size().x, width);
        }
    }
}

TEST_P(EitherNetworkTest, EachReturnAfterTheGapBringsAnotherAppOpenAd) {
    for (int shown = 1; shown <= 3; ++shown) {
        RunSeconds(10.5f);
        LeaveAndReturn();
        WatchAndCloseAd();
        EXPECT_EQ(CountCalls(Serving(), "Show"), shown);
        // One second after the close is within the gap. The 10.5 seconds at the top of the loop
        // then carry the next round past it.
        RunSeconds(1);
        LeaveAndReturn();
        EXPECT_EQ(CountCalls(Serving(), "Show"), shown) << "a return within the gap brings none";
    }
}

TEST_F(AdsTest, InterstitialsWaitForTheLevelGateTheFirstPauseAndTheRemoteSwitch) {
    LaunchWithAds();
    MonetizationPreferences::TotalLevelsCompleted.Set(4);
    Ads::ShowInterstitial("in_the_first_pause");
    EXPECT_TRUE(Logged("ReadyForNextInterstitial : False, TimeLeft : 8."));

    // Clears the pause, so that the refusals below come from the level gate and the switch alone.
    Ads::ResetInterstitialTime();
    MonetizationPreferences::TotalLevelsCompleted.Set(3);
    Ads::ShowInterstitial("too_few_levels");
    MonetizationPreferences::TotalLevelsCompleted.Set(4);
    // `Counted` says that the total already includes the level being left, so 4 stands for 3
    // before it and is refused. The last call passes with the same total because it leaves that
    // out.
    Ads::ShowInterstitial("the_fourth_win", {}, Ads::LevelLeft::Counted);
    RemoteConfigManager::Configuration().showInter = false;
    Ads::ShowInterstitial("switched_off");
    EXPECT_EQ(CountShows(), 0);

    RemoteConfigManager::Configuration().showInter = true;
    Ads::ShowInterstitial("allowed");
    EXPECT_EQ(CountShows(), 1);
}

TEST_F(AdsTest, FailedLoadsBackOffAndASuccessStartsThatAfresh) {
    settings.fill = 0;
    Launch();
    StartPackage();
    // Runs up to the first load, and its result is dropped because no failure came before it. The
    // measured waits then double from 2 and stay at 64.
    SecondsUntilNextLoad();
    for (const long expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(SecondsUntilNextLoad(), expected);
    // One load at the start and a single retry, unlike the interstitial, which goes on trying.
    EXPECT_EQ(CountLoads("mediation-rewarded"), 2);
    EXPECT_EQ(CountLoads("mediation-app-open"), 1);
    EXPECT_EQ(CountCalls("MobileAds", "Load"), 3) << "the second network never retries";

    services->Mediation().SetFill(1);
    // Longer than the longest wait of 64 seconds, so a retry is sure to come and fill. The fill
    // then drops again to make the load after the show fail, which must wait 2 seconds and not 64.
    RunSeconds(66);
    services->Mediation().SetFill(0);
    // No levels are completed in this test, so it asks the manager directly and not through the
    // gates of `Ads`.
    AdsManager::ShowInterstitial("any", {});
    WatchAndCloseAd();
    EXPECT_EQ(SecondsUntilNextLoad(), 2);
}

TEST_F(AdsTest, ARewardedAdThatFailsToLoadAfterOneWasShownIsAskedForOnceMore) {
    LaunchPastTheGates();
    ASSERT_TRUE(Ads::HasRewarded());
    // The ad for the first show is loaded already, so this affects only the loads that follow it.
    services->Mediation().SetFill(0);
    const int loads = CountLoads("mediation-rewarded");
    Ads::ShowRewarded({}, "coins");
    WatchAndCloseAd();
    RunSeconds(10);
    EXPECT_EQ(CountLoads("mediation-rewarded"), loads + 2) << "the next one, and once more after it failed";
}

TEST_F(AdsTest, AnAppOpenAdThatFailedToLoadIsAskedForAgainOnTheNextReturn) {
    settings.fill = 0;
    LaunchPastTheGates(0);
    EXPECT_EQ(CountLoads("mediation-app-open"), 1);

    services->Mediation().SetFill(1);
    // This return finds nothing to show but sends the request. The ad it brings serves the later
    // return, once the gap is over.
    LeaveAndReturn();
    EXPECT_EQ(CountShows(), 0);
    EXPECT_EQ(CountLoads("mediation-app-open"), 2);
    RunSeconds(10.5f);
    LeaveAndReturn();
    WatchAndCloseAd();
    EXPECT_EQ(CountCalls("Mediation", "Show"), 1);
}

TEST_F(AdsTest, AnInterstitialWantedWhenNoneIsReadyIsAskedForAgain) {
    settings.fill = 0;
    LaunchPastTheGates(0);
    // Only the second network can fill from here on, so the ad shown later must come from the load
    // that the failed request sets off.
    services->MobileAds().SetFill(1);
    const int loads = CountCalls("MobileAds", "Load");
    Ads::ShowInterstitial("none_ready");
    EXPECT_EQ(CountShows(), 0);
    EXPECT_EQ(CountCalls("MobileAds", "Load"), loads + 1) << "the second network does not retry on its own";

    RunSeconds(5);
    Ads::ShowInterstitial("ready_now");
    WatchAndCloseAd();
    EXPECT_EQ(CountCalls("MobileAds", "Show"), 1);
}

TEST_P(EitherNetworkTest, OnlyTheMediationsBannerRefreshesEachMinuteAndEachRefreshPays) {
    Ads::ShowBanner();
    RunSeconds(2);
    EXPECT_EQ(CountRevenue({{"adType", "Banner"}}), 1);
    // With the first 2 seconds this makes 72, enough for one refresh but not two. The mediation's
    // banner has then paid twice, the other once.
    RunSeconds(70);
    EXPECT_EQ(CountRevenue({{"adType", "Banner"}}), GetParam() ? 1 : 2);
    EXPECT_TRUE(IsShown("AdBanner"));
}

TEST_F(AdsTest, WithoutARewardedAdThePlayerIsToldAndBothNetworksAreAsked) {
    settings.fill = 0;
    LaunchPastTheGates(0);
    const int loads = CountLoads("mediation-rewarded");
    // Offline, the player gets the long message and no load is sent. Online with no ad ready, the
    // short message comes and both networks are asked, and the second one fills.
    device.reachable = false;
    Ads::ShowRewarded({}, "offline");
    EXPECT_EQ(device.lastToastLength, ToastLength::Long);
    EXPECT_EQ(CountLoads("mediation-rewarded"), loads);

    device.reachable = true;
    services->MobileAds().SetFill(1);
    Ads::ShowRewarded({}, "none_ready");
    EXPECT_THAT(device.toasts, ElementsAre("Sorry, No Internet Connection!", "Video Ad not Available!"));
    EXPECT_EQ(device.lastToastLength, ToastLength::Short);
    EXPECT_EQ(CountLoads("mediation-rewarded"), loads + 1);
    EXPECT_TRUE(RunUntil(Ads::HasRewarded, 1));
}

TEST_F(AdsTest, ALowMemoryDeviceUsesTheSecondNetworkWhoseBannerSurvivesDestructionWhileLoading) {
    device.memoryMegabytes = 2048;
    LaunchWithAds();
    EXPECT_EQ(CountCalls("Mediation", "Initialize"), 0);
    EXPECT_TRUE(Ads::HasRewarded());

    Ads::ShowBanner();
    // The load is still under way. Its late answer must not put up a banner that is no longer
    // wanted, and the unit must still be able to show one when asked again.
    Ads::DestroyBanner();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("AdBanner"));
    Ads::ShowBanner();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("AdBanner"));
}

TEST_F(AdsTest, ABannerAskedForEarlyComesWhenItLoadsAndTheFirstNetworkWinsItBack) {
    Launch();
    services->Mediation().SetFill(0);
    // Asked for before the package starts, so the wish has to be kept until a banner loads. The
    // first network fails and the second fills in.
    Ads::ShowBanner();
    StartPackage();
    RunSeconds(9);
    EXPECT_TRUE(Logged("BANNER FAILED TO LOAD : No fill."));
    EXPECT_EQ(CountRevenue({{"adUnitId", "mobile-banner"}}), 1);

    // The first network's retry now succeeds, and its banner replaces the one from the second.
    services->Mediation().SetFill(1);
    RunSeconds(5);
    EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), 1);
    EXPECT_TRUE(Logged("[Admob] Banner is hidden"));
    // Both networks' banners go by the same name, so `IsShown` could not tell one from two.
    // Counting the layout nodes can.
    const auto& nodes = UISystem::Current().Layout().Nodes();
    EXPECT_EQ(std::ranges::count(nodes, "AdBanner", [](const auto& node) { return node.object->Name(); }), 1)
        << "the banner that made way is off the screen";
    RunSeconds(60);
    EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), 2) << "and it refreshes again, as before its failure";
}

TEST_F(AdsTest, ABannerAskedForBeforeItsFirstLoadIsAnsweredIsRequestedOnce) {
    Launch();
    StartPackage();
    // Stops as soon as the first request is out and not yet answered, which is when a second could
    // slip in.
    ASSERT_TRUE(RunUntil([this] { return CountLoads("mediation-banner") > 0; }, 5));
    Ads::ShowBanner();
    EXPECT_EQ(CountLoads("mediation-banner"), 1);
    EXPECT_TRUE(Logged("[Applovin] BANNER IS ALREADY LOADING"));
}

TEST_F(AdsTest, ABannerAskedForTwiceAfterAFailureIsRequestedOnce) {
    Launch();
    services->Mediation().SetFill(0);
    StartPackage();
    RunSeconds(5);
    const int loads = CountLoads("mediation-banner");
    // The first call sends a request because the last one failed. The second finds it under way
    // and must not add another.
    Ads::ShowBanner();
    Ads::ShowBanner();
    EXPECT_EQ(CountLoads("mediation-banner"), loads + 1);
    EXPECT_TRUE(Logged("[Applovin] BANNER IS ALREADY LOADING"));

    device.memoryMegabytes = 2048;  // the second network alone
    Launch();
    services->MobileAds().SetFill(0);
    StartPackage();
    RunSeconds(5);
    const auto secondLoads = [this] { return CountCalls("MobileAds", "Load", {{"adUnitId", "mobile-banner"}}); };
    const int before = secondLoads();
    Ads::ShowBanner();
    Ads::ShowBanner();
    EXPECT_EQ(secondLoads(), before + 1);
}

TEST_F(AdsTest, AnAppOpenAdAskedForWhileItLoadsOrShowsIsRequestedOnce) {
    LaunchWithAds();
    admobAppOpen.Initialize("opening");
    // Asked twice before the answer comes and once more during the show. The count at the end
    // allows one request for all of it.
    EXPECT_FALSE(admobAppOpen.HasAppOpen(true));
    EXPECT_FALSE(admobAppOpen.HasAppOpen(true));
    RunSeconds(0.5f);
    EXPECT_TRUE(admobAppOpen.HasAppOpen(true));
    admobAppOpen.ShowAppOpen("on_app_pause");
    RunFrames(2);
    EXPECT_FALSE(admobAppOpen.HasAppOpen(true)) << "nor is another asked for while it is on screen";
    EXPECT_EQ(CountCalls("MobileAds", "Load", {{"adUnitId", "opening"}}), 1);
}

TEST_F(AdsTest, AnAppOpenAdOfTheMediationIsNotAskedForAgainWhileItIsOnScreen) {
    LaunchWithAds();
    applovinAppOpen.Initialize("opening");
    ASSERT_TRUE(RunUntil([this] { return applovinAppOpen.HasAppOpen(true); }, 5));
    // Taken before the show, so that it serves as the base for both checks: no load while the ad
    // is up, and one more after the close without a call from the test.
    const int loads = CountCalls("Mediation", "Load", {{"adUnitId", "opening"}});
    applovinAppOpen.ShowAppOpen("on_app_pause");
    RunFrames(2);
    EXPECT_FALSE(applovinAppOpen.HasAppOpen(true));
    EXPECT_EQ(CountCalls("Mediation", "Load", {{"adUnitId", "opening"}}), loads);
    WatchAndCloseAd();
    RunFrames(2);
    EXPECT_EQ(CountCalls("Mediation", "Load", {{"adUnitId", "opening"}}), loads + 1) << "the next, once it has gone";
}

TEST_F(AdsTest, ABannerThatFailedToLoadIsAskedForAgainByTheNextScreen) {
    settings.fill = 0;
    LaunchPastTheGates(0);
    Ads::ShowBanner();
    RunSeconds(2);
    EXPECT_FALSE(IsShown("AdBanner"));

    services->MobileAds().SetFill(1);
    Ads::ShowBanner();
    RunSeconds(2);
    EXPECT_TRUE(IsShown("AdBanner"));
}

TEST_F(AdsTest, TestModeSwapsTheSecondNetworksUnits) {
    // The first rewarded entry has no id and the second has one. No load reaches the mediation, so
    // the first entry of a type decides even when it is empty.
    WriteAsset("Configurations/AdUnitsSettings.json", R"({"type": "AdUnitsConfiguration", "TestAds": true,
        "Applovin": {"AdUnitsInfo": [{"AdType": "Rewarded"}, {"AdType": "Rewarded", "AdUnitId": "shadowed"}]}})");
    LaunchWithAds();
    EXPECT_EQ(CountCalls("Mediation", "SetTestDevices", {{"count", 1}}), 1);
    EXPECT_EQ(CountCalls("Mediation", "Load"), 0);
    EXPECT_TRUE(Ads::HasRewarded());
    EXPECT_TRUE(Logged("No ad found for type : vantor::RewardedAdUnit"));
    EXPECT_EQ(CountCalls("MobileAds", "Load", {{"adUnitId", "test-rewarded"}}), 1);
    EXPECT_EQ(CountCalls("MobileAds", "Load"), 2) << "there is no app-open test unit";
}

TEST_F(AdsTest, TheFirstLoadAppOpenAdComesOnceFromTheSecondRunOnUnlessTouchedAway) {
    ArmAppOpenOnLoad();
    LaunchWithAds();
    EXPECT_EQ(CountShows(), 0);

    LaunchWithAds();
    EXPECT_TRUE(IsShown("App open"));
    WatchAndCloseAd();
    // Game time at the close. The wait below is worked out from it: 2 seconds have gone, so about
    // 7.5 more lead to 9.5, just inside the ten-second gap, and one more second goes past it.
    const float closedAt = Time::Now();
    RunSeconds(2);
    EXPECT_EQ(CountShows(), 1);
    EXPECT_EQ(CountRevenue({{"placementName", "on_first_load"}}), 1);
    EXPECT_EQ(CountCalls("Mediation", "Show"), 1) << "the first network's, which loads first";
    RunSeconds(closedAt + 9.5f - Time::Now());
    LeaveAndReturn();
    EXPECT_EQ(CountShows(), 1) << "the next app-open ad waits ten seconds from the first";
    RunSeconds(1);
    LeaveAndReturn();
    WatchAndCloseAd();
    EXPECT_EQ(CountRevenue({{"placementName", "on_app_pause"}}), 1);

    Launch();
    const SceneObject& avoider = Spawn(R"({"components": {"AvoidAppOpen": {}}})");
    StartPackage();
    // Stops while the first network is starting up, so that the touch comes before the ad would
    // show.
    ASSERT_TRUE(RunUntil([&] { return CountCalls("Mediation", "Initialize") > 0; }));
    Pointer::Current().Post({PointerEvent::Kind::Down, {1, 1}});
    RunSeconds(2);
    EXPECT_EQ(CountShows(), 0);
    EXPECT_FALSE(avoider.IsActiveSelf());
    Pointer::Current().Post({PointerEvent::Kind::Up, {1, 1}});
    RunFrames(1);
    // Spawned after the touch was released, with no new one posted, so only the memory of the
    // earlier touch can switch it off.
    const SceneObject& inTheNextScene = Spawn(R"({"components": {"AvoidAppOpen": {}}})");
    RunFrames(1);
    EXPECT_FALSE(inTheNextScene.IsActiveSelf()) << "the first touch of the run has come already";

    // Where the first network has none to give, the second brings it.
    Launch();
    services->Mediation().SetFill(0);
    StartPackage();
    RunSeconds(5);
    EXPECT_TRUE(IsShown("App open"));
    EXPECT_EQ(CountCalls("MobileAds", "Show"), 1);
}

TEST_F(AdsTest, TheRectanglesOfBothNetworksShowWhileTheyAreWanted) {
    LaunchWithAds();
    // The settings in use list no rectangle, which is why the loop below initializes units of its
    // own.
    Ads::ShowMRec();
    EXPECT_TRUE(Logged("No ad found for type : vantor::MRecAdUnit"));

    for (MRecAdUnit* unit : std::initializer_list<MRecAdUnit*>{&admobMRec, &applovinMRec}) {
        unit->Initialize("rectangle");
        EXPECT_FALSE(unit->HasMRec());
        RunSeconds(0.5f);
        ASSERT_TRUE(unit->HasMRec());
        unit->ShowMRec();
        unit->RepositionMRec(MRecPosition::CenterLeft);
        RunSeconds(1.5f);
        const float height = UISystem::Current().Locate("AdRectangle").value().y / Screen::Size().y;
        // The same position puts the two networks' rectangles at different heights: about four
        // fifths of the way down for one, half way for the other.
        EXPECT_NEAR(height, unit == &admobMRec ? 0.8f : 0.5f, 0.02f);
        EXPECT_FALSE(IsShown("AdBanner")) << "a rectangle is no strip";
        unit->DestroyMRec();
        RunFrames(1);
        EXPECT_FALSE(IsShown("AdRectangle"));
    }
    EXPECT_EQ(CountRevenue({{"adType", "Mrec"}, {"placementName", "none"}, {"adUnitId", "rectangle"}}), 2);
    for (const Json& paid : Calls("AppMetrics", "ReportAdRevenue", {{"adType", "Mrec"}})) {
        EXPECT_NEAR(paid["revenue"].get<double>(), 0.0009, 1e-7) << "a rectangle pays as a rectangle, not a strip";
    }
}

TEST_F(AdsTest, TheCollapsibleBannerLoadsOnceFromTheSecondRunOnAndMakesWay) {
    LaunchWithAds();
    collapsible.Initialize("collapsible");
    EXPECT_TRUE(collapsible.IsAdUnitEmpty());

    // The unit stays empty in the first run, so the app is launched again and the same unit
    // initialized again.
    LaunchWithAds();
    collapsible.Initialize("collapsible");
    EXPECT_FALSE(collapsible.HasBanner());
    RunSeconds(2);
    EXPECT_TRUE(IsShown("AdRectangle"));
    EXPECT_EQ(CountRevenue({{"placementName", "collapsible"}}), 1);

    // About 8 seconds after the request the unit has collapsed and made way, and the mediation's
    // banner has loaded and paid once.
    RunSeconds(6);
    EXPECT_FALSE(collapsible.HasBanner());
    EXPECT_EQ(Calls("MobileAds", "Load", {{"adUnitId", "collapsible"}}).at(0)["extras"]["collapsible"], "top");
    EXPECT_TRUE(Logged("CollapsibleBanner is hidden"));
    EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), 1);
}

TEST_F(AdsTest, TheCollapsibleBannerThatIsHiddenOrDestroyedStaysGoneAndMakesWayForNothing) {
    LaunchWithAds();  // it waits for the second run
    for (const auto withdraw : {&AdmobCollapsibleBanner::HideBanner, &AdmobCollapsibleBanner::DestroyBanner}) {
        SCOPED_TRACE(withdraw == &AdmobCollapsibleBanner::HideBanner ? "hidden" : "destroyed");
        LaunchWithAds();
        // Made anew in each pass and destroyed at its end, before the next launch, so the first
        // withdrawal cannot affect the second.
        AdmobCollapsibleBanner banner;
        banner.Initialize("collapsible");
        // The answer is dropped: the call is made to get the banner loading. It is open as
        // "AdRectangle" at first and collapsed as "AdBanner" by 4 seconds.
        banner.HasBanner();
        RunSeconds(4);
        ASSERT_TRUE(IsShown("AdBanner")) << "it has collapsed, and is about to make way";

        (banner.*withdraw)();
        RunFrames(1);
        EXPECT_FALSE(IsShown("AdBanner"));
        RunSeconds(70);  // past the refresh that its ad had coming
        EXPECT_FALSE(IsShown("AdBanner"));
        EXPECT_FALSE(IsShown("AdRectangle"));
        // Withdrawing it also cancels the hand-over, so the mediation's banner never comes up to
        // pay.
        EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), 0);
    }
}

TEST_F(AdsTest, EachNetworksBannerIsActiveFromItsShowingToItsHidingOrItsEnd) {
    ApplovinBanner first;
    AdmobBanner second;
    for (BannerAdUnit* unit : std::initializer_list<BannerAdUnit*>{&first, &second}) {
        LaunchWithAds();
        unit->Initialize("own-banner");
        EXPECT_FALSE(unit->IsBannerActive());
        unit->HasBanner();
        RunSeconds(1);
        unit->ShowBanner();
        EXPECT_TRUE(unit->IsBannerActive());
        unit->HideBanner();
        EXPECT_FALSE(unit->IsBannerActive());
        unit->ShowBanner();
        unit->DestroyBanner();
        EXPECT_FALSE(unit->IsBannerActive());
    }
}

TEST_F(AdsTest, EachNetworksRewardedAdLoadsAgainWhenAskedAfterAFailure) {
    ApplovinRewarded first;
    AdmobRewarded second;
    for (RewardedAdUnit* unit : std::initializer_list<RewardedAdUnit*>{&first, &second}) {
        LaunchWithAds();
        // Both networks are set although one is under test, since the same body serves either
        // unit.
        services->Mediation().SetFill(0);
        services->MobileAds().SetFill(0);
        unit->Initialize("own-rewarded");
        RunSeconds(5);
        ASSERT_FALSE(unit->HasRewarded(false));

        services->Mediation().SetFill(1);
        services->MobileAds().SetFill(1);
        RunSeconds(5);
        EXPECT_FALSE(unit->HasRewarded(false)) << "a failure that nobody was waiting for is not tried again";
        // Better fill alone changes nothing for this unit, so the explicit request is what brings
        // the ad.
        unit->LoadRewarded();
        RunSeconds(1);
        EXPECT_TRUE(unit->HasRewarded(false));
    }
}

TEST_F(AdsTest, TheCollapsibleBannerRanksFirstOnlyUntilItsLoadIsAnswered) {
    LaunchWithAds();
    collapsible.Initialize("collapsible");
    EXPECT_EQ(collapsible.Priority(), 3) << "it is not wanted in the first run";

    for (const double fill : {1.0, 0.0}) {
        SCOPED_TRACE(fill ? "loaded" : "failed");
        LaunchWithAds();
        services->MobileAds().SetFill(fill);
        AdmobCollapsibleBanner banner;
        banner.Initialize("collapsible");
        EXPECT_EQ(banner.Priority(), 0);
        banner.HasBanner();
        RunSeconds(1.5f);
        // Any answer ends its first place. A loaded banner keeps the screen until it collapses, so
        // the mediation's has not paid yet, while a failed one has let it in already.
        EXPECT_EQ(banner.Priority(), 3);
        EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), fill ? 0 : 1) << "a failure makes way at once";
    }
}

TEST_F(AdsTest, TheCollapsibleBannerComesBackWhenShownAndFirstInLineStillWaitsToCollapse) {
    LaunchWithAds();  // it waits for the second run
    LaunchWithAds();
    collapsible.IsTopPriority = true;
    collapsible.Initialize("collapsible");
    collapsible.HasBanner();
    RunSeconds(2);
    collapsible.HideBanner();
    RunFrames(1);
    EXPECT_FALSE(IsShown("AdRectangle"));
    collapsible.ShowBanner();
    RunFrames(1);
    EXPECT_TRUE(IsShown("AdRectangle"));

    // About 5.5 seconds after the request it has not made way yet, and by 8.5 it has. Hiding and
    // showing it in between does not cancel the hand-over.
    RunSeconds(3.5f);
    EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), 0)
        << "it opened large, so it makes way as it collapses";
    RunSeconds(3);
    EXPECT_EQ(CountRevenue({{"adUnitId", "mediation-banner"}}), 1);
}

TEST_F(AdsTest, TheTimedInterstitialCountsDownWhilePausedButNotBehindAListedPanel) {
    LaunchPastTheGates();
    // Game time stands still from here, so the timer has to run on real time to count at all.
    Time::SetScale(0);
    SceneObject& timer = Spawn(R"({"components": {"Canvas": {}, "RepeatingIntersitial":
        {"placement": "timed", "AdCounter": "Counter", "AdCounterText": "Counter", "NotShowOnPanels": ["Panel"]}},
        "children": {"Counter": {"components": {"Text": {}}}, "Panel": {"active": false}}})");
    // The counter is hidden at 4.5 seconds and reads 5 at 5.5, so a wait of about 5 seconds comes
    // before the count down.
    RunSeconds(4.5f);
    EXPECT_FALSE(IsShown("Counter")) << "it shows only for its count down";
    RunSeconds(1);
    EXPECT_TRUE(IsShown("AD BREAK IN 5s"));
    timer.Find("Panel")->SetActive(true);
    // Longer than a whole round of wait and count down, so an ad would have come without the
    // panel.
    RunSeconds(12);
    EXPECT_FALSE(IsShown("Counter"));
    EXPECT_EQ(CountShows(), 0);

    timer.Find("Panel")->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return IsShown("AD BREAK IN 1s"); }, 10));
    RunSeconds(1.1f);
    EXPECT_EQ(CountCalls("Mediation", "Show", {{"placement", "timed"}}), 1);
}

TEST_F(AdsTest, TheTimedInterstitialWaitsAfreshWhenStartedAgainAndStopsWhenSwitchedOff) {
    LaunchPastTheGates();
    SceneObject& timer = Spawn(R"({"components": {"Canvas": {}, "RepeatingIntersitial":
        {"placement": "timed", "AdCounter": "Counter", "AdCounterText": "Counter"}},
        "children": {"Counter": {"components": {"Text": {}}}}})");
    auto* repeating = timer.Get<RepeatingIntersitial>();
    EXPECT_EQ(RepeatingIntersitial::Instance().Get(), repeating);
    RunSeconds(4);
    repeating->StartShowingAd(true);
    // Seven seconds after the first start the counter would be up. It is three seconds since the
    // second, so the old wait must have been dropped.
    RunSeconds(3);
    EXPECT_FALSE(IsShown("Counter")) << "the wait began again";
    ASSERT_TRUE(RunUntil([&] { return IsShown("AD BREAK IN 1s"); }, 7));
    RunSeconds(1.1f);
    EXPECT_EQ(CountCalls("Mediation", "Show", {{"placement", "timed"}}), 1);
    WatchAndCloseAd();

    repeating->SetEnabled(false);
    // Several rounds long, so a timer still running would have shown its counter and another ad.
    RunSeconds(30);
    EXPECT_FALSE(IsShown("Counter"));
    EXPECT_EQ(CountShows(), 1);
}

TEST_F(AdsTest, TheRewardedAdapterPaysItsListenersWhileItLives) {
    LaunchWithAds();
    auto* adapter = Spawn(R"({"components": {"RewardedAdAdapter": {"PlacementName": "x"}}})").Get<RewardedAdAdapter>();
    int rewards = 0;
    adapter->OnRewardComplete.Subscribe(this, [&] { ++rewards; });
    adapter->CallRewardedAd();
    WatchAndCloseAd();
    adapter->CallRewardedAd();
    // Destroyed while its second ad is on screen. That ad still runs to its close, but the reward
    // reaches no listener, so the total stays at 1.
    adapter->Destroy();
    WatchAndCloseAd();
    EXPECT_EQ(CountShows(), 2);
    EXPECT_EQ(rewards, 1);
}

}  // namespace

}  // namespace vantor
