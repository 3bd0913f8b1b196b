/*
 * Takes the splash scene through to gameplay with local services and a fake model runtime, and
 * checks the privacy notice, the least duration, the wait for the classifier and what the started
 * services do in the game. Saved preferences, assets and remote values that a test needs are
 * written before OpenSplash, which restarts the app and loads the scene. What one run saves
 * carries over to the next, so a second OpenSplash within a test shows what a returning player
 * meets. The tap on the accept button lets the loading go on, and the active scene's name tells
 * when the game has been reached.
 */
#include "battle/BattleTypes.h"
#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "frontend/FrontendTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/TutorialState.h"
#include "recognition/FakeInference.h"
#include "recognition/MLPatternClassifier.h"
#include "recognition/RecognitionTypes.h"
#include "sound/SoundTypes.h"
#include "support/FakeAudioOutput.h"
#include "support/ServicesTest.h"
#include "tutorial/TutorialTypes.h"

namespace vantor {
namespace {

class SplashLoaderTest : public ServicesTest {
protected:
    SplashLoaderTest() {
        RegisterRecognitionTypes(types);
        RegisterSoundTypes(types);
        RegisterProgressionTypes(types);
        RegisterBattleTypes(types);
        RegisterTutorialTypes(types);
        RegisterFrontendTypes(types);
    }

    // The order matters. The restart comes first, because the inference runtime has to be provided
    // again to the engine that it starts. The scene comes last, so that its components find the
    // services, the model's failing flag and the finished tutorial already in place.
    void OpenSplash(bool modelFails = false, const std::string& scene = "Splash") {
        RestartApp();
        FakeAudioOutput::Current();
        LocalServices::Start(settings, ServicePace::Lockstep);
        MonetizationInitializeOnLoad::Activate();
        AppState<FakeInference>().failing = modelFails;
        engine->Store().Provide<IInferenceRuntime>(AppState<FakeInference>());
        TutorialState::MarkComplete();
        Scenes::Current().LoadNow(scene);
        RunFrames(1);
    }

    static bool IsInGame() { return Scenes::Current().ActiveName() == "Gameplay"; }
    static float Progress() { return World::Current().Find("ProgressBar")->Get<Slider>()->Value(); }
    int PackageStarts() const { return CountLogged("Initializing ZelvoMonetization"); }
};

TEST_F(SplashLoaderTest, NothingLoadsUntilTheNoticeIsAcceptedAndItIsNeverShownAgain) {
    OpenSplash();
    Tap("PolicyButton");
    RunSeconds(5);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://vantor.example.com/privacy"));
    EXPECT_EQ(PackageStarts(), 0);

    Tap("AcceptButton");
    EXPECT_THAT(FakeAudioOutput::Current().TakeOneShots(), testing::Contains("privacy_accept"));
    EXPECT_TRUE(PreferenceStore(DataFolder()).HasKey("PrivacyPolicy"));
    EXPECT_TRUE(MonetizationPreferences::PrivacyPolicy.Get());
    // After one second the bar is half full, so the least duration is about two seconds. At 1 +
    // 0.9 = 1.9 seconds the splash is still up, and at 2.3 seconds the game has taken over.
    RunSeconds(1);
    EXPECT_NEAR(Progress(), 0.5f, 0.05f) << "the bar fills with the least duration";
    RunSeconds(0.9f);
    EXPECT_TRUE(IsShown("Ready!")) << "the splash stays for its least duration";
    RunSeconds(0.4f);
    EXPECT_TRUE(IsInGame());
    EXPECT_EQ(PackageStarts(), 1);

    // The second run finds the stored acceptance and goes on to the game without a tap.
    OpenSplash();
    EXPECT_FALSE(IsShown("AcceptButton"));
    EXPECT_TRUE(RunUntil(IsInGame, 3));
}

TEST_F(SplashLoaderTest, SetsTheFrameRateAndStaysTheLeastDurationThatItsSceneAsksFor) {
    WriteAsset("scenes/SlowSplash.json", R"({"extends": "scenes/Splash", "patch": {
        "Splash": {"components": {"SplashLoader": {"targetFrameRate": 30, "_minSplashDuration": 4}}}}})");
    OpenSplash(false, "SlowSplash");
    EXPECT_EQ(engine->TargetFrameRate(), 30);
    Tap("AcceptButton");
    // With a least duration of 4 seconds, 3.5 is too early, and the one second allowed below
    // reaches to 4.5.
    RunSeconds(3.5f);
    EXPECT_FALSE(IsInGame());
    EXPECT_TRUE(RunUntil(IsInGame, 1));
}

TEST_F(SplashLoaderTest, AnAcceptanceThatThePackageNeverHadIsAskedForOnceMoreAndThenAdsStartInEveryRun) {
    Prefs().SetInt("PrivacyPolicy", 1);  // left by a build without the package, or by hand
    OpenSplash();
    // The saved 1 stands under the plain key only, not under the package's prefixed one. The
    // notice therefore still holds the loading back after three seconds, and accepting it fills in
    // the prefixed key.
    RunSeconds(3);
    EXPECT_EQ(PackageStarts(), 0);

    Tap("AcceptButton");
    EXPECT_FALSE(IsShown("AcceptButton"));
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("ZelvoPrefs_PrivacyPolicy"), 1);
    EXPECT_TRUE(RunUntil(IsInGame, 3));
    EXPECT_TRUE(RunUntil(MonetizationServices::Ads::HasRewarded, 10));

    OpenSplash();
    EXPECT_FALSE(IsShown("AcceptButton"));
    EXPECT_TRUE(RunUntil(MonetizationServices::Ads::HasRewarded, 10));
}

TEST_F(SplashLoaderTest, TheAnalyticsThatItStartsServeTheRemoteSettingsAndHearTheMediationsImpressions) {
    WriteRemoteValues(R"({"AdsSettings": {"RateUsAfterLevel": 2}})");
    OpenSplash();
    Tap("AcceptButton");
    ASSERT_TRUE(RunUntil(IsInGame, 3));
    // The impression comes some time after the game has opened, so the condition is polled for up
    // to 20 seconds and ends at the first matching call.
    EXPECT_TRUE(RunUntil(
        [this] {
            return CountCalls("GameAnalytics", "NewImpressionEvent",
                              {{"format", "Banner"}, {"adUnitId", "mediation-banner"}}) == 1;
        },
        20));
    EXPECT_EQ(RemoteConfigManager::Configuration().RateUsAfterLevel, 2);
}

TEST_F(SplashLoaderTest, TheBannerStepsAsideForTheVersusScreenAndComesBackForTheFight) {
    OpenSplash();
    Tap("AcceptButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown("AdBanner"); }, 20));
    Tap("FightButton");
    EXPECT_FALSE(IsShown("AdBanner"));
    // Waits for both conditions, so that the banner is looked for only once the versus screen has
    // made way for the fight.
    ASSERT_TRUE(RunUntil([this] { return IsShown("Gameplay") && !IsShown("VSScreen"); }));
    EXPECT_TRUE(IsShown("AdBanner"));
}

TEST_F(SplashLoaderTest, WaitsForTheClassifierAndCountsThatTimeAsShown) {
    OpenSplash();
    // Without a classifier the loading cannot finish, however long the splash has been up. The ten
    // seconds are well past the least duration, so once a new classifier is spawned the game opens
    // within one second instead of sitting through the duration again.
    MLPatternClassifier::Instance()->Object().Destroy();
    RunFrames(1);
    Tap("AcceptButton");
    RunSeconds(10);
    EXPECT_TRUE(IsShown("Initializing AI..."));

    Spawn(R"({"extends": "ML/Classifier"})");
    EXPECT_TRUE(RunUntil(IsInGame, 1));
}

TEST_F(SplashLoaderTest, AModelThatDoesNotRunEndsTheGameWithOneError) {
    OpenSplash(true);
    Tap("AcceptButton");
    EXPECT_TRUE(engine->HasFailed());
    // ElementsAre with a single matcher also fails on a second error, so the failure has to be
    // reported exactly once and name the model file.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("stroke_classifier.onnx")));
}

TEST_F(SplashLoaderTest, TheGameThatItStartsReportsDefeatAndVictoryBeforeShowingThem) {
    const auto reports = [this](const char* status) {
        return CountCalls("GameAnalytics", "NewProgressionEvent",
                          {{"status", status}, {"progression", "level_complete_w_1l_0"}});
    };
    // Starts a fight with the given button and returns once the countdown has come and gone. It
    // returns nothing, as the ASSERT macros require.
    const auto fight = [this](std::string_view button) {
        ASSERT_TRUE(RunUntil([&] { return IsShown(button); }));
        Tap(button);
        ASSERT_TRUE(RunUntil([this] { return IsShown("ReadyFight"); }));
        ASSERT_TRUE(RunUntil([this] { return !IsShown("ReadyFight"); }));
    };
    Prefs().SetInt("SavedWorldIndex", 1);
    OpenSplash();
    Tap("AcceptButton");

    fight("FightButton");
    LevelManager::Instance()->PlayerHealth()->TakeDamage(1e6f);
    // One second after the knockout the defeat is already reported while its panel is still held
    // back, which shows the order of the two.
    RunSeconds(1);
    EXPECT_EQ(reports("Fail"), 1);
    EXPECT_FALSE(IsShown("LevelFail"));

    fight("RetryButton");
    // Each poll strikes the enemy that is first at that moment, if there is one. The loop stops as
    // soon as the victory is reported, so the next check sees the screen before the panel appears.
    ASSERT_TRUE(RunUntil([&] {
        if (auto enemy = LevelManager::Instance()->FirstEnemyHealth()) enemy->TakeDamage(1e6f);
        return reports("Complete") == 1;
    }));
    EXPECT_FALSE(IsShown("LevelComplete"));
    EXPECT_TRUE(RunUntil([this] { return IsShown("LevelComplete"); }, 2.1f));
}

TEST_F(SplashLoaderTest, ARetryOnceTheFirstLevelsArePlayedShowsAnInterstitial) {
    Prefs().SetInt("ZelvoPrefs_TotalLevelsCompleted", 4);
    OpenSplash();
    Tap("AcceptButton");
    ASSERT_TRUE(RunUntil(IsInGame, 3));
    RunSeconds(14);  // past the pause before the first one
    Tap("FightButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown("ReadyFight"); }));
    ASSERT_TRUE(RunUntil([this] { return !IsShown("ReadyFight"); }));
    LevelManager::Instance()->PlayerHealth()->TakeDamage(1e6f);
    ASSERT_TRUE(RunUntil([this] { return IsShown("RetryButton"); }));
    // The defeat itself shows no ad, so the one counted below belongs to the retry.
    EXPECT_EQ(CountCalls("Mediation", "Show"), 0);

    Tap("RetryButton");
    EXPECT_EQ(CountCalls("Mediation", "Show", {{"placement", "level_fail_retry"}}), 1);
}

}  // namespace
}  // namespace vantor
