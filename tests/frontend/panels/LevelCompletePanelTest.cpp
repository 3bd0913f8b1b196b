/*
 * Plays wins through to the level-complete panel and checks what they pay, how the bar towards the
 * next fighter fills, what the multiplier wheel and its advertisement add, and how a hero offer is
 * taken or declined. WinALevel() seeds the progress count, opens the game and wins; StartAds() has
 * to come first where a test needs an advertisement to be shown. Balances are compared with the
 * level's own CoinReward, so the tests do not depend on its figure. One test also simulates a kill
 * in the background and restarts from the bytes that were on disk at that moment.
 */
#include <gmock/gmock.h>

#include "battle/level/LevelDefinition.h"
#include "engine/core/Format.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/FightTest.h"
#include "frontend/panels/HeroUnlockPanel.h"
#include "frontend/widgets/MultiplierWheelController.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/MonetizationServices.h"
#include "progression/CharacterRoster.h"
#include "progression/HeroUnlockConfig.h"
#include "progression/RewardProgressService.h"
#include "services/local/LocalServices.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

class LevelCompletePanelTest : public FightTest {
protected:
    // Puts local services in place of real ones and then starts the advertisements. The types are
    // registered before the services start, and the privacy policy is accepted before the SDK
    // initializes. Tests that leave this out run without advertisements, where a claim brings up a
    // toast and pays nothing.
    void StartAds() {
        LocalServices::RegisterTypes(types);
        LocalServices::Start({}, ServicePace::Lockstep);
        MonetizationInitializeOnLoad::Activate();
        MonetizationPreferences::PrivacyPolicy.Set(true);
        MonetizationServices::SDK::Initialize();
    }

    /// Returns the level's coins.
    int WinALevel(int levelsInCycle = 0) {
        // Written before Open() so that the game starts with this count. With 4 stored, the win
        // that follows is the fifth and completes the cycle.
        Prefs().SetInt(RewardProgressService::PROGRESS_KEY, levelsInCycle);
        Open();
        StartFight();
        WinFight();
        return Levels().CurrentLevel()->CoinReward;
    }

    void WatchAd() {
        // The reward has to be announced before the advertisement is closed; closing it sooner
        // forfeits the reward, which another test relies on. The three frames let the payment
        // reach the panel.
        AwaitShown("Reward earned!");
        Tap("AdClose");
        RunFrames(3);
    }

    static RewardProgressService& Progress() { return *RewardProgressService::Instance(); }

    /// What the next start would find, were the game killed while in the background now.
    struct Saved {
        int coins, world, level, levelsInCycle, levelsCompleted;
    };
    // Going to the background is what makes the game write its preferences. The values are read
    // through a second store opened on the folder, so what is merely in memory does not count. The
    // raw text is kept for StartAfterTheKill(), which needs this call to come first.
    Saved KilledInTheBackground() {
        engine->SetInBackground(true);
        _written = ReadFile(DataFolder() / "preferences.json").value_or("");
        const PreferenceStore disk(DataFolder());
        return {disk.GetInt(PlayerCurrencyService::PREFS_KEY), disk.GetInt(LevelManager::PREF_WORLD),
                disk.GetInt(LevelManager::PREF_LEVEL), disk.GetInt(RewardProgressService::PROGRESS_KEY),
                disk.GetInt("ZelvoPrefs_TotalLevelsCompleted")};
    }

    /// Starts again on what was written before the kill, and not on what a clean quit would write.
    void StartAfterTheKill() {
        // Quitting comes first, because whatever it writes must then be overwritten. The backup
        // gets the same text as the main file, so no newer state can come back from there. An
        // assertion that fails here leaves this helper but not the calling test.
        QuitApp();
        for (const char* file : {"preferences.json", "preferences.backup.json"}) {
            ASSERT_FALSE(WriteFileAtomically(DataFolder() / file, _written));
        }
        RestartGame();
        Open();
    }

private:
    // The text of preferences.json as it stood at the simulated kill, or empty if there was none.
    std::string _written;
};

TEST_F(LevelCompletePanelTest, TheBaseCoinsArePaidAsItShowsAndNextWaitsForTheFill) {
    const int reward = WinALevel();
    // The win has already brought the panel up, so this is its second showing. The balance checked
    // below stays at one reward, which shows that the same win is not paid twice.
    UINavigator::Instance()->ShowPanel(UIPanelID::LevelComplete);
    EXPECT_EQ(TextAt("CoinRewardText"), "+" + Format::N0(reward));
    EXPECT_EQ(TextAt("FillPercentText"), "0%");
    // Comes before the bar has filled and so must do nothing: the panel is still shown at the end
    // of this block. The one toast belongs to the claim, which has no advertisement to play.
    Tap("NextButton");
    Tap("ClaimButton");
    EXPECT_EQ(device.toasts.size(), 1u);
    EXPECT_TRUE(CanPress("LevelComplete/ClaimButton")) << "without an advertisement the wheel goes on";
    EXPECT_EQ(Coins(), reward);
    EXPECT_TRUE(IsShown("LevelComplete"));

    RunSeconds(1.4f);
    // One win out of the five in a cycle fills a fifth of the bar.
    EXPECT_EQ(TextAt("FillPercentText"), "20%");
    EXPECT_THAT(FakeAudioOutput::Current().TakeOneShots(),
                testing::AllOf(testing::Contains("reward_fill"), testing::Not(testing::Contains("hero_unlock"))))
        << "the bar fills, and brings no fighter";
    // The same tap as before now goes through, and moves on by one level without paying again.
    Tap("NextButton");
    RunFrames(2);
    EXPECT_EQ(Coins(), reward);
    EXPECT_EQ(Progress().LevelsCompletedInCycle(), 1);
    EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
}

TEST_F(LevelCompletePanelTest, WithoutALevelManagerItPaysFiveHundred) {
    Open();
    Levels().Object().Destroy();
    RunFrames(1);
    // With no level to ask for its reward, the panel falls back to 500. The balance is measured
    // against what was there before, so just this payment counts.
    const int before = Coins();
    UINavigator::Instance()->ShowPanel(UIPanelID::LevelComplete);
    RunFrames(1);
    EXPECT_EQ(TextAt("CoinRewardText"), "+500");
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(LevelCompletePanelTest, TheBarFillsAfterTheDelayAndForTheTimeThatItsAssetSays) {
    // With a delay of 1 s and a fill of 2 s, the bar is still at 0% after 0.9 s, still filling at
    // 2.8 s with Next locked, and done at 3.1 s.
    WriteAsset("scenes/SlowFill.json", R"({"extends": "scenes/Gameplay", "patch": {"LevelComplete": {"components": {
        "LevelCompletePanel": {"_fillAnimDelay": 1, "_fillAnimDuration": 2}}}}})");
    Open("SlowFill");
    StartFight();
    WinFight();
    AwaitShown("LevelComplete");
    RunSeconds(0.9f);
    EXPECT_EQ(TextAt("FillPercentText"), "0%");
    RunSeconds(1.9f);
    EXPECT_FALSE(CanPress("LevelComplete/NextButton"));
    RunSeconds(0.3f);
    EXPECT_EQ(TextAt("FillPercentText"), "20%");
    EXPECT_TRUE(CanPress("LevelComplete/NextButton"));
}

// Whenever a phone kills the game, the level is either still to be won, or won and passed with all that it pays.
TEST_F(LevelCompletePanelTest, AWinIsSavedWholeAtEveryMoment) {
    enum class Moment { PanelUp, AfterNext, AfterTheWheelsReward };
    for (const Moment moment : {Moment::PanelUp, Moment::AfterNext, Moment::AfterTheWheelsReward}) {
        SCOPED_TRACE(static_cast<int>(moment));
        // Each moment starts from an empty data folder. The game quits before the folder is
        // removed, so that it cannot write into it afterwards, and the tutorial is marked complete
        // because a new player would be sent to the lesson instead of level one.
        QuitApp();
        std::filesystem::remove_all(DataFolder());
        RestartGame();
        TutorialState::MarkComplete();
        Prefs().SetInt(PlayerCurrencyService::PREFS_KEY, 1000);
        StartAds();
        const int reward = WinALevel();
        if (moment == Moment::AfterNext) Tap("NextButton");
        if (moment == Moment::AfterTheWheelsReward) {
            RunSeconds(0.5f);
            Tap("ClaimButton");
            WatchAd();
        }
        const Saved saved = KilledInTheBackground();
        // Integer division drops any remainder, and the next line catches it: with a reward of
        // 100, a balance of 1150 gives a multiple of 1, but 1000 + 100 is not 1150. A payment
        // written in part would show up in this way.
        const int multiple = (saved.coins - 1000) / reward;
        EXPECT_EQ(saved.coins, 1000 + multiple * reward);
        if (moment == Moment::AfterTheWheelsReward) {
            // The multiple depends on where the needle stood at the claim, so each of the wheel's
            // zones is accepted. It already includes the base coins: a claim on 3 leaves three
            // rewards in all, not four.
            EXPECT_THAT(multiple, testing::AnyOf(2, 3, 5));
        } else {
            EXPECT_EQ(multiple, 1);
        }
        EXPECT_EQ(saved.world, 0);
        EXPECT_EQ(saved.level, 1) << "the coins and the step towards the next fighter are saved with the advance";
        EXPECT_EQ(saved.levelsInCycle, 1);
        EXPECT_EQ(saved.levelsCompleted, 1);

        // The next start goes on from there and never pays the same level again.
        StartAfterTheKill();
        // The restarted game has to stand on the second level with the same balance, so the first
        // cannot be won and paid again.
        EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
        EXPECT_EQ(Coins(), saved.coins);
    }
}

TEST_F(LevelCompletePanelTest, TheWheelSwingsOverItsZonesAndBackShowingTheAmountUnderItsNeedle) {
    const int reward = WinALevel();
    std::vector<int> passed;
    int staleFrames = 0;
    float leftmost = 0;
    float rightmost = 0;
    for (int frame = 0; frame < 115; ++frame) {
        RunFrames(1);
        const int multiplier = At("Needle").Get<MultiplierWheelController>()->CurrentMultiplier();
        // Records a multiplier when it changes, not on every frame. The zone at the turning point
        // is crossed twice in a row and so appears once.
        if (passed.empty() || passed.back() != multiplier) passed.push_back(multiplier);
        if (TextAt("LevelComplete/ClaimButton/Label") != "+" + Format::N0(multiplier * reward)) ++staleFrames;
        // The needle that the player sees leans as far as the zones reach to either side, within a frame's turn.
        const Vec3 pointing = At("Needle").LocalRotation() * Vec3(0, 1, 0);
        // Measures the lean from the rotation itself: a needle pointing along (0, 1) gives 0, and
        // one along (-0.87, 0.5) gives 60 degrees.
        const float lean = glm::degrees(std::atan2(-pointing.x, pointing.y));
        leftmost = std::min(leftmost, lean);
        rightmost = std::max(rightmost, lean);
    }
    // One swing over the five zones and one back: 2, 3, 5, 3, 2 and then 3, 5, 3, 2, sharing the 2
    // at the turn.
    EXPECT_EQ(passed, (std::vector{2, 3, 5, 3, 2, 3, 5, 3, 2}));
    EXPECT_EQ(staleFrames, 0) << "the claim button names what a claim would pay";
    EXPECT_NEAR(leftmost, -60, 3);
    EXPECT_NEAR(rightmost, 60, 3);
}

TEST_F(LevelCompletePanelTest, AWheelMayHoldItsNeedleStillButNotSwingItBackwards) {
    // An empty refusal means that the settings were accepted. Equal angles pass, while a maximum
    // of -10 under a minimum of 10 is refused with the name of the field.
    EXPECT_EQ(RefusalOf("MultiplierWheelController", R"("_minAngle": 10, "_maxAngle": 10)"), "");
    EXPECT_THAT(RefusalOf("MultiplierWheelController", R"("_minAngle": 10, "_maxAngle": -10)"),
                testing::HasSubstr("_maxAngle: must not be less than _minAngle"));
}

TEST_F(LevelCompletePanelTest, AClaimedWheelPaysOncePerWinAndNextCancelsItsOwnGoingOn) {
    StartAds();
    const int reward = WinALevel();
    // After 1.5 s the needle stands in the middle zone, so the claim is worth 5.
    RunSeconds(1.5f);
    Tap("ClaimButton");
    WatchAd();
    // Five rewards in all, of which the base one was paid when the panel appeared; the claim adds
    // the other four.
    EXPECT_EQ(Coins(), 5 * reward);
    EXPECT_EQ(TextAt("CoinRewardText"), "+" + Format::N0(5 * reward));

    // A claim also sets the panel to go on by itself after a second and a half. Next is tapped
    // before that, and the 2 s give a timer that was not cancelled time to fire and skip a level,
    // which would leave the index at 2.
    Tap("NextButton");
    RunSeconds(2);
    EXPECT_EQ(Coins(), 5 * reward);
    EXPECT_EQ(Levels().CurrentLevelIndex(), 1);

    // The next win's wheel pays again.
    AwaitCountdown();
    WinFight();
    const int second = Levels().CurrentLevel()->CoinReward;
    // The two rewards have to differ, or a label left over from the first win would pass for the
    // second's.
    ASSERT_NE(second, reward);
    EXPECT_EQ(TextAt("LevelComplete/ClaimButton/Label"), "+" + Format::N0(2 * second))
        << "the second wheel shows its own amount at once";
    RunSeconds(1.5f);
    Tap("ClaimButton");
    WatchAd();
    EXPECT_EQ(Coins(), 5 * reward + 5 * second);
}

TEST_F(LevelCompletePanelTest, AClaimAsTheWheelAppearsPaysTheMultiplierUnderTheNeedleWithABurstOfCoins) {
    StartAds();
    const int reward = WinALevel();
    // The needle starts in a zone worth 2, so a claim made at once pays double.
    EXPECT_EQ(TextAt("LevelComplete/ClaimButton/Label"), "+" + Format::N0(2 * reward));
    EXPECT_FALSE(IsShown("ClaimEffect")) << "coins thrown before the claim";
    Tap("ClaimButton");
    WatchAd();
    EXPECT_EQ(Coins(), 2 * reward);
    EXPECT_TRUE(IsShown("ClaimEffect")) << "the claim throws no coins";
    RunSeconds(1.4f);
    EXPECT_TRUE(IsShown("LevelComplete"));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsShown("LevelComplete")) << "a second and a half after the claim it goes on by itself";
}

TEST_F(LevelCompletePanelTest, AnAdvertisementClosedEarlyLeavesTheBaseCoins) {
    StartAds();
    const int reward = WinALevel();
    Tap("ClaimButton");
    // The close button is tapped as soon as it appears, before the reward has been earned.
    AwaitShown("AdClose");
    Tap("AdClose");
    RunSeconds(3);
    // The abandoned claim is used up: the button stays locked, and Next leaves with the base coins
    // alone.
    EXPECT_FALSE(CanPress("LevelComplete/ClaimButton"));
    Tap("NextButton");
    EXPECT_EQ(Coins(), reward);
}

TEST_F(LevelCompletePanelTest, DecliningTheFifthLevelsOfferGrantsNothingAndMovesTheQueueOn) {
    WinALevel(4);
    // Remembered now, because declining moves the queue on and CurrentConfig() then returns
    // another offer.
    const HeroUnlockConfig* offer = Progress().CurrentConfig();
    AwaitShown("HeroUnlock");
    EXPECT_EQ(TextAt("HeroNameText"), offer->CharacterToUnlock->CharacterName);
    // Without StartAds() there is nothing to watch, so the claim fails and the offer stays open in
    // front of the panel.
    Tap("ClaimButton");
    EXPECT_TRUE(IsShown("HeroUnlock") && !CanPress("LevelComplete/NextButton")) << "there is no advertisement";

    Tap("NoThanksButton");
    EXPECT_TRUE(CanPress("LevelComplete/NextButton"));
    EXPECT_FALSE(offer->CharacterToUnlock->IsOwned);
    EXPECT_NE(Progress().CurrentConfig(), offer);
}

TEST_F(LevelCompletePanelTest, AnOfferWhosePanelShowsNoNameOrPictureStillOffersItsHero) {
    // The offer has neither a name text nor an image to fill in, yet it must open and let itself
    // be declined like the stock one.
    WriteAsset("scenes/Plain.json", R"({"extends": "scenes/Gameplay", "patch": {"HeroUnlock": {"components": {
        "HeroUnlockPanel": {"_heroNameText": null, "_heroImage": null}}}}})");
    Prefs().SetInt(RewardProgressService::PROGRESS_KEY, 4);
    Open("Plain");
    StartFight();
    WinFight();
    AwaitShown("HeroUnlock");
    Tap("NoThanksButton");
    EXPECT_TRUE(CanPress("LevelComplete/NextButton"));
}

TEST_F(LevelCompletePanelTest, AnOfferLeftOpenComesBackAtOnceAndCanBeClaimed) {
    StartAds();
    // The count is already full when the level is won, as if the game had been left with the offer
    // open. It is therefore expected at once, without waiting for the bar.
    WinALevel(5);
    EXPECT_TRUE(IsShown("HeroUnlock"));
    const int reward = Levels().CurrentLevel()->CoinReward;
    const CharacterDefinition* hero = Progress().CurrentConfig()->CharacterToUnlock;
    Tap("ClaimButton");
    WatchAd();
    EXPECT_EQ(CharacterRoster::Instance()->SelectedCharacter(), hero);
    EXPECT_TRUE(At("MenuPreviewPoint").Children().empty()) << "the hidden menu brought out its fighter";
    // Taking the offer empties the cycle. The balance is still the one reward, so the hero cost no
    // coins.
    EXPECT_EQ(Progress().LevelsCompletedInCycle(), 0);
    EXPECT_EQ(Coins(), reward);
}

TEST_F(LevelCompletePanelTest, AnOfferThatIsNotFreeIsBoughtWithTheCoinsItCostsAndOnlyThen) {
    StartAds();
    WinALevel(5);
    const CharacterDefinition* hero = Progress().CurrentConfig()->CharacterToUnlock;
    auto* offer = UINavigator::Instance()->GetPanel<HeroUnlockPanel>(UIPanelID::HeroUnlock);
    const auto* before = CharacterRoster::Instance()->SelectedCharacter();
    // The first half depends on the hero being out of reach with what one win pays.
    ASSERT_LT(Coins(), hero->Price);

    // Replaces the offer on show with the same hero, the last argument making it one that has to
    // be paid for.
    offer->Inject(hero, nullptr, false);
    Tap("ClaimButton");
    WatchAd();
    EXPECT_FALSE(IsShown("HeroUnlock"));
    EXPECT_FALSE(hero->IsOwned) << "too few coins buy nothing";
    EXPECT_EQ(CharacterRoster::Instance()->SelectedCharacter(), before);

    // Tops the balance up by the full price, so the purchase must leave exactly what was there
    // before the top-up.
    PlayerCurrencyService::Instance()->Add(hero->Price);
    const int coins = Coins();
    UINavigator::Instance()->ShowPanel(UIPanelID::HeroUnlock);
    offer->Inject(hero, nullptr, false);
    Tap("ClaimButton");
    WatchAd();
    EXPECT_TRUE(hero->IsOwned);
    EXPECT_EQ(CharacterRoster::Instance()->SelectedCharacter(), hero);
    EXPECT_EQ(Coins(), coins - hero->Price);
}

TEST_F(LevelCompletePanelTest, WithoutAWheelItPaysAtOnceAndWithoutOffersItStillGoesOn) {
    // Overwrites the reward asset with a service that has no offers set, and the scene below takes
    // the wheel away too.
    WriteAsset("rewards/RewardProgress.json", R"({"type": "Template", "components": {"RewardProgressService": {}}})");
    WriteAsset("scenes/NoWheel.json", R"({"extends": "scenes/Gameplay", "patch": {
        "LevelComplete": {"components": {"LevelCompletePanel": {"_multiplierWheel": null, "_debugFillPercent": 100}}}}})");
    Open("NoWheel");
    StartFight();
    WinFight();
    const int reward = Levels().CurrentLevel()->CoinReward;
    // With no wheel to wait for, the base coins are already in the balance when the win has been
    // played out.
    EXPECT_EQ(Coins(), reward);
    EXPECT_TRUE(Logged("Cycle complete but config or CharacterToUnlock is null!"));

    // Next waits for the fill here as well, so the time it takes has to pass before the tap.
    RunSeconds(1.4f);
    Tap("NextButton");
    EXPECT_FALSE(IsShown("LevelComplete"));
    EXPECT_EQ(Coins(), reward);
}

}  // namespace
}  // namespace vantor
