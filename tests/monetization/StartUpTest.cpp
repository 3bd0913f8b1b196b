#include "engine/assets/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "monetization/support/DummySplashLoading.h"
#include "monetization/support/MonetizationConstants.h"
#include "monetization/support/MonetizationDebugger.h"
#include "monetization/support/ThreadDispatcher.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using namespace MonetizationPreferences;
using namespace MonetizationServices;
using testing::ElementsAre;

// Keeps its own copy of the log, because the order of the lines matters here and not just their
// presence.
class StartUpTest : public ServicesTest {
protected:
    /// Whether lines that hold these texts were logged in this order since the last such question.
    testing::AssertionResult LoggedInOrder(std::initializer_list<std::string_view> texts) {
        // The log is emptied by the question, whether the answer is yes or no, so a later question
        // sees only what was logged in between. That lets one test check two runs without the
        // first run's lines answering for the second.
        const std::vector<std::string> lines = std::exchange(_lines, {});
        auto line = lines.begin();
        for (const std::string_view text : texts) {
            // The search goes on from the line just matched, not from the one after it, so a
            // single line may answer for two neighbouring texts. Unrelated lines in between are
            // skipped.
            line = std::find_if(line, lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
            if (line == lines.end()) return testing::AssertionFailure() << "missing or out of order: " << text;
        }
        return testing::AssertionSuccess();
    }

    // The package reports its own events under one shared name, so they can be told apart only by
    // their JSON payload.
    int CountPackageEvents(std::string_view json) const {
        return CountCalls("AppMetrics", "ReportEvent", {{"name", "Monetization"}, {"json", json}});
    }

private:
    std::vector<std::string> _lines;
    // Declared after `_lines` so that it is destroyed first: the callback writes to that vector
    // and must not outlive it. The text is copied into a string of its own.
    LogListener _listener{[this](const LogLine& line) { _lines.emplace_back(line.text); }};
};

// Follows one first run through its stages: nothing asked at 0.9 s, attribution running but no
// mediation at 2.9 s, everything up at 12.9 s. Then the app is launched again with the preferences
// the first run left behind.
TEST_F(StartUpTest, OutsideEuropeStartsAnalyticsThenAdsOnceAndSkipsTheWaitOnTheSecondRun) {
    Launch();
    // Sent before the package starts, so there is nobody to deliver it yet. The log below must
    // show it cached first and sent once the analytics manager is up.
    Analytics::SendEvent("early");
    StartPackage();
    RunSeconds(0.9f);
    EXPECT_EQ(CountCalls("Consent", "UpdateConsentInformation"), 0);
    RunSeconds(2);
    EXPECT_EQ(CountCalls("Attribution", "Start"), 1);
    EXPECT_EQ(CountCalls("Mediation", "Initialize"), 0);
    // Long enough for the ten-second consent timeout to run out. It was added somewhere between
    // 0.9 s and 2.9 s, so it ends by 12.9 s at the latest.
    RunSeconds(10);

    EXPECT_TRUE(
        LoggedInOrder({"[SDK] Session Count : 1", "Cached event 'early'", "Initializing ZelvoMonetization v5.4.0",
                       "RemoteKey Added : AdsSettings", "On Privacy Policy panel accepted.",
                       "Added action 'UMP Timeout' to be invoked after 10s delay", "[UMP] CanRequestAds: OK",
                       "Initializing Analytics Manager...", "Sending cached event 'early'", "[Adjust] Initiazling...",
                       "Invoking action 'Initializing Ads'", "[Applovin] Initializing...", "HasUserConsent : True",
                       "[Admob] Initializing...", "[Applovin] Successfully Initialized", "[UMP] Timeout: OK"}));
    // By now both the consent answer and the timeout have been logged, and still the manager was
    // started a single time.
    EXPECT_EQ(CountLogged("Initializing Analytics Manager..."), 1);
    EXPECT_EQ(CountPackageEvents(R"({"Applovin":{"Initialized":true,"CountryFound":true}})"), 1);
    EXPECT_EQ(CountCalls("AppMetrics", "ReportExternalAttribution"), 1);
    EXPECT_TRUE(Ads::HasRewarded());
    EXPECT_TRUE(PersonalizedAds.Get());
    EXPECT_FALSE(ConsentEuropeanArea.Get());
    EXPECT_TRUE(device.neverSleep);

    LaunchWithAds();
    // The order differs from the first run: the consent already on record starts analytics before
    // the consent service has answered, whereas above `CanRequestAds` came first.
    EXPECT_TRUE(LoggedInOrder({"Session Count : 2", "[UMP] HasConsent: OK", "Initializing Analytics Manager...",
                               "[UMP] CanRequestAds: OK", "Invoking action 'Initializing Ads'"}));
    EXPECT_EQ(CountLogged("Added action 'UMP Timeout'"), 1);
    EXPECT_EQ(CountCalls("Mediation", "Initialize"), 1);
    EXPECT_TRUE(Ads::HasRewarded());
}

// The timeout that lets the start-up go on elsewhere must not do so while a consent form is open.
TEST_F(StartUpTest, InEuropeWaitsForTheFormHoweverLongAndRemembersARefusal) {
    settings.inEuropeanArea = true;
    LaunchWithAds();
    // Twice the ten-second timeout, so a start that merely waited for the clock would show up in
    // the next check.
    RunSeconds(20);
    EXPECT_EQ(CountCalls("Attribution", "Start"), 0);
    EXPECT_EQ(CountCalls("Consent", "LoadForm"), 1) << "the journal has the form that waits";
    EXPECT_EQ(CountCalls("Consent", "ShowForm"), 1);

    Tap("ConsentDecline");
    RunSeconds(4);
    EXPECT_TRUE(LoggedInOrder({"Updating consent form", "Loading consent form",
                               "PurposeConsents = 00000000000, gdprApplies = 1", "[UMP] ShowSuccess: OK",
                               "Initializing Analytics Manager...", "Updating all consent services",
                               "Skipping consent timeout", "[Applovin] DoNotSell : True"}));
    // The start has to come from the answer to the form and not from a timeout that happened to
    // run out as well.
    EXPECT_FALSE(Logged("Timeout: OK"));

    // The first pass looks at the run in which the form was declined, the second at the run
    // launched at the end of the first. Neither relaunch may load the form again, yet the refusal
    // must still reach the services.
    for (int run = 0; run < 2; ++run) {
        // Looking at the front of the journal means that the very first call must carry the
        // refusal already; a later correction would not do.
        EXPECT_EQ(Calls("Attribution", "TrackThirdPartySharing").front()["google_dma"],
                  Json({{"eea", "1"}, {"ad_personalization", "0"}, {"ad_user_data", "0"}}));
        // A refusal denies the use of user data and personalization, while both kinds of storage
        // stay granted.
        EXPECT_EQ(Calls("EventAnalytics", "SetConsent").front(), Json({{"AnalyticsStorage", "Granted"},
                                                                       {"AdStorage", "Granted"},
                                                                       {"AdUserData", "Denied"},
                                                                       {"AdPersonalization", "Denied"}}));
        EXPECT_EQ(Calls("MobileAds", "Load").front()["extras"], Json({{"npa", "1"}}));
        LaunchWithAds();
        EXPECT_EQ(CountCalls("Consent", "LoadForm"), 0);
    }
}

// Being offline holds the start-up back before the consent request; that request is counted as 0
// here and as 1 after the network returns.
TEST_F(StartUpTest, FromOfflineShowsThePanelAndStartsWhenTheNetworkReturns) {
    device.reachable = false;
    LaunchWithAds();
    EXPECT_EQ(CountCalls("Consent", "UpdateConsentInformation"), 0);
    // The open panel stops game time and sound. The watch on the network therefore cannot run on
    // scaled time, or it would never notice below that the connection is back.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioSystem::Current().IsPaused());

    // Asks for a panel that is already open. The count of one `Show` event below proves that no
    // second one is opened, and that a retry while offline does not reopen it either.
    Internet::ShowPanelIfRequired();
    Tap("InternetRetry");
    EXPECT_TRUE(IsShown("InternetRetry"));
    EXPECT_EQ(CountPackageEvents(R"({"InternetPopup":"Show"})"), 1);
    World::Current().UnloadScene();  // as the splash gives way to the game
    RunFrames(1);
    EXPECT_TRUE(IsShown("InternetRetry")) << "it stays over the next scene";

    device.reachable = true;
    // A little over two seconds gives the watch, which looks once a second, time to see the
    // change. Hiding must also undo the frozen time and the paused sound.
    RunSeconds(2.1f);
    EXPECT_FALSE(IsShown("InternetRetry"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioSystem::Current().IsPaused());
    EXPECT_EQ(CountPackageEvents(R"({"InternetPopup":"Hide"})"), 1);
    EXPECT_EQ(CountCalls("Consent", "UpdateConsentInformation"), 1);
    EXPECT_TRUE(RunUntil(Ads::HasRewarded, 5));
}

TEST_F(StartUpTest, ThePanelOnRequestHelpsInTheDevicesLanguageAndGoesWithARetry) {
    Launch();
    device.reachable = false;
    // The remote switch is read when the panel is asked for, so turning it back on below takes
    // effect without a new launch.
    RemoteConfigManager::Configuration().ShowInternetPopup = false;
    Internet::ShowPanelIfRequired();
    RunFrames(1);
    EXPECT_TRUE(Logged("Failed to show internet panel because panel is disabled via remote config!"));
    EXPECT_FALSE(IsShown("InternetRetry"));
    RemoteConfigManager::Configuration().ShowInternetPopup = true;
    Internet::ShowPanelIfRequired();
    RunFrames(1);

    // Three taps under three states of the device: its first language, German, and German without
    // a Wi-Fi picker. Together they must come to one opened picker and two toasts.
    Tap("InternetHelp");
    device.language = "de";
    Tap("InternetHelp");
    device.hasWifiPicker = false;
    Tap("InternetHelp");
    EXPECT_EQ(device.wifiPickersOpened, 1);
    EXPECT_THAT(device.toasts, ElementsAre("No Internet Connection!", "No Internet Connection!"));
    EXPECT_EQ(device.lastToastLength, ToastLength::Short);

    device.reachable = true;
    // Only `Launch` ran in this test, not `StartPackage`, and the panel is left to go with the tap
    // on retry.
    RunSeconds(3);
    Tap("InternetRetry");
    EXPECT_FALSE(IsShown("InternetRetry"));
}

// `RunUntil` stops right at the look that noticed the loss, so the next look is due one second
// later. At 0.5 s the panel must still be there, at 1.1 s it must be gone.
TEST_F(StartUpTest, ThePanelFollowsTheNetworkOncePerWatchNotEachFrame) {
    LaunchWithAds();
    device.reachable = false;
    ASSERT_TRUE(RunUntil([&] { return IsShown("InternetRetry"); }, 2));
    device.reachable = true;
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("InternetRetry")) << "the next look is a second after the last";
    RunSeconds(0.6f);
    EXPECT_FALSE(IsShown("InternetRetry"));
}

// Goes through the package's own policy panel with the scene unloaded, so that taps work without
// help from a scene. It also covers the hidden gesture that turns logging on.
TEST_F(StartUpTest, WaitsBehindThePackagesOwnPrivacyPanelInASceneWithoutInput) {
    // The configuration holds nothing but its type, so the rest comes from the defaults.
    WriteAsset("Configurations/SDKConfiguration.json", R"({"type": "SDKConfiguration"})");
    Launch();
    World::Current().UnloadScene();
    int accepted = 0;
    // This subscription precedes acceptance and must be called exactly once by it; a second one is
    // added afterwards to see how latecomers fare.
    SDK::OnPolicyAccepted().Subscribe(this, [&] { ++accepted; });
    MonetizationInitializeOnLoad::OnGameInitialized();
    RunSeconds(3);
    Tap("PolicyLink");
    SDK::VisitPrivacyPolicy();
    EXPECT_THAT(device.openedUrls,
                ElementsAre("https://vantor.example.com/privacy", "https://vantor.example.com/privacy"))
        << "from the panel's link, and from a button of the game's own";
    // Three seconds have passed, enough for the request to go out in the first test, so only the
    // unanswered panel can be holding it back.
    EXPECT_EQ(CountCalls("Consent", "UpdateConsentInformation"), 0);

    // Taps close to a corner, at 95% of the screen's width and height. The loop goes one tap
    // beyond the required number to show that logging stays on and is not toggled off again.
    for (int tap = 1; tap <= MonetizationDebugger::REQUIRED_TAPS + 1; ++tap) {
        Pointer::Current().Post({PointerEvent::Kind::Down, Screen::Size() * 0.95f});
        Pointer::Current().Post({PointerEvent::Kind::Up, Screen::Size() * 0.95f});
        RunFrames(1);
        EXPECT_EQ(MonetizationConstants::UseLogs(), tap >= MonetizationDebugger::REQUIRED_TAPS);
    }
    // One toast in spite of the extra tap: the message belongs to the switch and not to each tap
    // after it.
    EXPECT_THAT(device.toasts, ElementsAre("Logs Enabled"));
    EXPECT_EQ(device.lastToastLength, ToastLength::Short);
    // A new store reads the folder afresh, so the value must have been written out and not just
    // held in memory.
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("UseLogs"), 1) << "for the later runs too, as a kill would find it";

    Tap("PolicyAccept");
    EXPECT_FALSE(IsShown("PolicyAccept"));
    EXPECT_EQ(accepted, 1);
    // Acceptance has already happened, so this subscriber is called on the spot: the count goes
    // from 1 to 2 with no further event.
    SDK::OnPolicyAccepted().Subscribe(this, [&] { ++accepted; });
    EXPECT_EQ(accepted, 2);

    RunSeconds(7);
    // The panel opened before consent was even asked for, and its event must still arrive, once,
    // when analytics runs.
    EXPECT_EQ(CountPackageEvents(R"({"PrivacyPolicy":"Show"})"), 1);
    EXPECT_EQ(CountPackageEvents(R"({"PrivacyPolicy":"Accept"})"), 1);
    EXPECT_EQ(CountCalls("Mediation", "SetVerboseLogging", {{"verbose", true}}), 1);
    EXPECT_FALSE(World::Current().Find("MonetizationDebugger"));
}

TEST_F(StartUpTest, TheSampleSplashFillsItsBarAndLoadsTheNextSceneAfterAcceptance) {
    WriteAsset("scenes/Next.json", R"({"type": "Scene", "children": {}})");
    Launch();
    SDK::Initialize();
    // The fill image `.` names the `Image` on the same object, which is the one `bar` refers to.
    // It belongs to the first scene, so it is read only before `Next` takes over.
    const Image& bar = *Spawn(R"({"components": {"Image": {},
        "DummySplashLoading": {"fillImage": ".", "loadingDuration": 1, "_nextScene": "Next"}}})")
                            .Get<Image>();
    RunSeconds(2);
    EXPECT_EQ(bar.FillAmount(), 1) << "the bar stays as it was until the policy is accepted";
    Tap("PolicyAccept");
    RunSeconds(0.8f);
    // With a duration of one second, 0.8 s fills 0.8 of the bar; the tolerance allows for the
    // length of the frames.
    EXPECT_NEAR(bar.FillAmount(), 0.8f, 0.05f);
    EXPECT_NE(Scenes::Current().ActiveName(), "Next");
    // Brings the total to 1.1 s, just past the duration.
    RunSeconds(0.3f);
    EXPECT_EQ(Scenes::Current().ActiveName(), "Next");
    EXPECT_TRUE(RunUntil(Ads::HasRewarded, 5)) << "the package outlives the scene";
}

TEST_F(StartUpTest, TheSampleSplashSwitchedOffStaysWhenThePolicyIsAccepted) {
    WriteAsset("scenes/Next.json", R"({"type": "Scene", "children": {}})");
    Launch();
    SDK::Initialize();
    SceneObject& splash = Spawn(R"({"components": {"Image": {},
        "DummySplashLoading": {"fillImage": ".", "loadingDuration": 0.1, "_nextScene": "Next"}}})");
    RunSeconds(2);
    // Switched off while it still waits for the policy. With a duration of 0.1 s, the half second
    // after acceptance would be ample for a splash that still listened.
    splash.Get<DummySplashLoading>()->SetEnabled(false);
    Tap("PolicyAccept");
    RunSeconds(0.5f);
    EXPECT_NE(Scenes::Current().ActiveName(), "Next");
}

// The second start falls within the same launch, so the journal still holds the first one's calls
// and a repeated initialization would be counted as 2.
TEST_F(StartUpTest, ThePackageStartedAgainLaterStartsTheAdNetworksOnce) {
    LaunchWithAds();
    StartPackage();
    RunSeconds(5);
    EXPECT_EQ(CountCalls("Mediation", "Initialize"), 1);
    EXPECT_EQ(CountCalls("MobileAds", "Initialize"), 1);
    // Compares the whole list of calls, so the configuration must have been sent once and with
    // both flags false.
    EXPECT_EQ(Calls("MobileAds", "SetRequestConfiguration"),
              std::vector{Json({{"underAgeOfConsent", false}, {"childDirectedTreatment", false}})})
        << "the second network asks for ads for a grown-up, not a child";
    EXPECT_TRUE(Logged("Ads already initialized."));
    EXPECT_TRUE(Ads::HasRewarded());
}

// An ad is open when the package's object is destroyed, so its reward and revenue callbacks have
// nobody left to serve.
TEST_F(StartUpTest, CallbacksAfterShutdownDoNothing) {
    LaunchWithAds();
    bool rewarded = false;
    Ads::ShowRewarded([&] { rewarded = true; }, "late");
    World::Current().Find("MonetizationObject")->Destroy();
    RunFrames(1);
    // Counted only after the object is gone, because showing the ad may already have reported
    // revenue; what matters is that the number no longer grows.
    const int revenueReports = CountCalls("AppMetrics", "ReportAdRevenue");

    WatchAndCloseAd();
    // Ticked by hand, so that actions still waiting in the queue get their chance to do harm
    // before the checks.
    ThreadDispatcher::GetTickable().Tick();
    Analytics::SendEvent("late");
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(CountCalls("AppMetrics", "ReportAdRevenue"), revenueReports);
    EXPECT_EQ(CountCalls("AppMetrics", "ReportEvent", {{"name", "late"}}), 0);
}

}  // namespace

}  // namespace vantor
