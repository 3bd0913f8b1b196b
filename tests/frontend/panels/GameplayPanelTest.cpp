/*
 * Drives the real game scene through taps and simulated time and reads back what the fight's
 * screens show: the versus screen, the countdown, the HUD with its bars and counters, the
 * knock-out and the defeat panel. The tests share one fixture that opens the game before each body
 * runs, and most then call StartFight() and hurt fighters through their Health handles. Timing is
 * pinned by checking just before and just after a moment. A test that needs other settings writes
 * a scene that extends the stock one and opens that instead.
 */
#include <gmock/gmock.h>

#include "battle/level/LevelDefinition.h"
#include "battle/level/WorldDefinition.h"
#include "battle/line/DrawManager.h"
#include "battle/line/Line.h"
#include "engine/camera/Camera.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "frontend/UIFlowController.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/FightTest.h"
#include "frontend/panels/GameplayPanel.h"
#include "frontend/widgets/HealthBar.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"

namespace vantor {
namespace {

class GameplayPanelTest : public FightTest {
protected:
    // Opening in the constructor means that a test which changes saved state or assets has to call
    // Open() again for its change to count.
    GameplayPanelTest() { Open(); }

    /// Goes to the first level that has several waves.
    const LevelDefinition& GoToWaves() {
        // Walks the levels in order until one has two or more waves, so at least one such level
        // must exist. The index numbers levels straight through: with 5 levels to a world, index 7
        // is world 1, level 2. That presumes worlds of equal size, since the size is read from
        // whichever world is current.
        for (int index = 0; Levels().CurrentLevel()->Waves.size() < 2; ++index) {
            const int perWorld = static_cast<int>(Levels().CurrentWorld()->Levels.size());
            Levels().GoToLevel(index / perWorld, index % perWorld);
            // The frames let the change of level settle before the loop's condition reads
            // CurrentLevel() again.
            RunFrames(2);
        }
        return *Levels().CurrentLevel();
    }
};

TEST_F(GameplayPanelTest, TheVersusScreenStartsTheLevelOnceAndHandsOverToTheHud) {
    int starts = 0;
    Levels().OnLevelStarted.Subscribe(this, [&starts](const LevelDefinition*) { ++starts; });
    Tap("FightButton");
    EXPECT_EQ(TextAt("VSScreen/EnemyCard/Name"), Levels().CurrentLevel()->EnemyDisplayName);
    const CharacterDefinition& fighter = *CharacterRoster::Instance()->SelectedCharacter();
    EXPECT_EQ(TextAt("VSScreen/PlayerCard/Name"), fighter.CharacterName);
    EXPECT_EQ(At("VSScreen/PlayerCard/Avatar").Get<Image>()->GetSprite(), fighter.Icon);
    // Showing the screen again after 1.5 s has to restart its clock. Were the first showing's
    // timer still running, the level would start 0.5 s into the next wait and be counted too
    // early, or twice.
    RunSeconds(1.5f);
    UINavigator::Instance()->ShowPanel(UIPanelID::VSScreen);

    RunSeconds(1.9f);
    EXPECT_EQ(starts, 0);
    // 2.1 s after the second showing the level has begun, but the HUD is still to come.
    RunSeconds(0.2f);
    EXPECT_TRUE(starts == 1 && !IsShown("Gameplay"));
    // At 2.3 s the HUD and the versus screen overlap, so the arena is not seen bare between them;
    // by 2.6 s the versus screen has gone.
    RunSeconds(0.2f);
    EXPECT_TRUE(IsShown("Gameplay") && IsShown("VSScreen"));
    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown("VSScreen"));
    EXPECT_FALSE(IsShown("Ready")) << "READY comes with the countdown's second step";
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Ready") && !IsShown("Fight"));
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Fight") && !IsShown("Ready"));
    // Counted again at the end, so that a late second start would be caught as well.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(At("MenuPreviewPoint").Children().empty() && !At("MenuStage").IsActiveSelf() &&
                !At("Wind").IsActiveSelf())
        << "the menu's fighter, its stage and its wind leave the arena";
}

TEST_F(GameplayPanelTest, TheVersusScreensAssetSetsWhenTheLevelAndTheHudBegin) {
    // Both delays run from the moment the screen shows. With 0.5 and 1 the level starts between
    // 0.4 s and 0.6 s, and the HUD is up by 1.1 s; were the delays added together, it would come
    // at 1.5 s and fail the last check.
    WriteAsset("scenes/QuickVersus.json", R"({"extends": "scenes/Gameplay", "patch": {"VSScreen": {"components": {
        "VSScreenPanel": {"_gameplayShowDelay": 0.5, "_gameplayPanelDelay": 1}}}}})");
    Open("QuickVersus");
    int starts = 0;
    Levels().OnLevelStarted.Subscribe(this, [&starts](const LevelDefinition*) { ++starts; });
    Tap("FightButton");
    RunSeconds(0.4f);
    EXPECT_EQ(starts, 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(starts == 1 && !IsShown("Gameplay"));
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("Gameplay") && IsShown("VSScreen"));
}

TEST_F(GameplayPanelTest, ANewPlayersFirstFightIsTheLessonWithAHudOfNoBarsNamesOrWayOut) {
    // The fixture has already opened the game as for a player past the lesson, so the progress is
    // reset first and the game then opened a second time. No button is tapped: the lesson's fight
    // has to come up by itself.
    TutorialState::Reset();
    Open();
    AwaitShown("Gameplay");
    EXPECT_EQ(Levels().FirstEnemyName(), "Training Dummy") << "a new player's first fight is the lesson's";
    for (const char* name :
         {"PlayerHealthBar", "PlayerNameText", "EnemyHealthBar", "EnemyNameText", "SettingsButton", "ProgressBar"}) {
        EXPECT_FALSE(IsShown(name)) << name;
    }
    RunSeconds(2);
    EXPECT_EQ(FakeAudioOutput::Current().loop, "tutorial") << "the lesson has music of its own";
}

TEST_F(GameplayPanelTest, TheTrailingBarWaitsForTheLastHitAndThenDrains) {
    StartFight();
    const Handle<Health> enemy = Levels().FirstEnemyHealth();
    // Two quarter hits, 0.3 s apart. By the check the first is 0.6 s old and the second 0.3 s, so
    // a trail that timed itself from the first hit would already be moving.
    for (int hit = 0; hit < 2; ++hit) {
        enemy->TakeDamage(enemy->MaxHealth() / 4);
        RunSeconds(0.3f);
    }
    EXPECT_FLOAT_EQ(FillAt("EnemyHealthBar/Front"), 0.5f);
    EXPECT_EQ(FillAt("EnemyHealthBar/Trail"), 1);
    // Now 0.65 s after the last hit, the trail is on its way from 1 to 0.5 and stands near 0.8.
    // Half a second later it has met the front bar.
    RunSeconds(0.35f);
    EXPECT_NEAR(FillAt("EnemyHealthBar/Trail"), 0.8f, 0.03f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(FillAt("EnemyHealthBar/Trail"), 0.5f);

    // Zero health out of zero would divide to NaN, which equals nothing; the bar has to come out
    // as empty instead.
    At("EnemyHealthBar").Get<HealthBar>()->SetMaxHealth(0);
    At("EnemyHealthBar").Get<HealthBar>()->SetHealth(0);
    EXPECT_EQ(FillAt("EnemyHealthBar/Front"), 0);
}

TEST_F(GameplayPanelTest, EachWaveTakesOverTheCounterAndTheEnemyBarOnceTheKnockOutIsCalled) {
    const std::size_t waves = GoToWaves().Waves.size();
    StartFight();
    EXPECT_EQ(TextAt("WaveText"), fmt::format("Enemy 1 / {}", waves));
    // Discards the sounds of the fight so far, so that the two checks below hear just what follows
    // the knock-out.
    FakeAudioOutput::Current().TakeOneShots();
    KnockOut(Levels().FirstEnemyHealth());
    EXPECT_TRUE(IsShown("KOScreen"));
    EXPECT_EQ(FillAt("EnemyHealthBar/Front"), 0);
    // The screen is up at once but its call comes later, between 0.4 s and 0.6 s after the blow.
    RunSeconds(0.4f);
    EXPECT_THAT(FakeAudioOutput::Current().TakeOneShots(), testing::Not(testing::Contains("ko")));
    RunSeconds(0.2f);
    EXPECT_THAT(FakeAudioOutput::Current().TakeOneShots(), testing::Contains("ko")) << "the knock-out is called";

    AwaitShown(fmt::format("Enemy 2 / {}", waves));
    EXPECT_FALSE(IsShown("KOScreen"));
    EXPECT_EQ(FillAt("EnemyHealthBar/Front"), 1);
    EXPECT_EQ(TextAt("EnemyNameText"), Levels().FirstEnemyName());

    // The next fight, of a level of one foe, counts no waves.
    Levels().GoToLevel(0, 0);
    RunFrames(2);
    UIFlowController::Instance()->ShowGameplayPanel();
    RunFrames(1);
    EXPECT_FALSE(IsShown("WaveText"));
}

TEST_F(GameplayPanelTest, AStrokeStillOnItsWayGoesWithItsLevel) {
    StartFight();
    // A point beside the fighter's body at about hand height, where a stroke can begin. The
    // offsets below are in world units and are turned into screen points for the pointer.
    const Vec3 hand = Levels().PlayerHealth()->Object().Position() + Vec3(0.3f, 1.3f, 0);
    for (const auto& [kind, offset] : {std::pair(PointerEvent::Kind::Down, Vec3(0)),
                                       {PointerEvent::Kind::Move, UP},
                                       {PointerEvent::Kind::Move, 2.0f * UP},
                                       {PointerEvent::Kind::Up, 2.0f * UP}}) {
        Pointer::Current().Post({kind, Camera::Main()->WorldToScreenPoint(hand + offset)});
        // One frame for each event, so that the press, the two moves and the release are handled
        // as separate steps of one stroke.
        RunFrames(1);
    }
    // Without a line in the world at this point, the empty result after the change of level would
    // prove nothing.
    ASSERT_FALSE(World::Current().FindAll<Line>().empty()) << "the stroke is on its way";
    Levels().GoToLevel(0, 1);
    RunFrames(2);
    EXPECT_TRUE(World::Current().FindAll<Line>().empty());
}

TEST_F(GameplayPanelTest, AGroupSharesTheEnemyBar) {
    Levels().GoToLevel(1, 1);
    RunFrames(2);
    StartFight();
    ASSERT_EQ(Levels().LiveEnemies().size(), 2u) << "two of equal health";
    // Taken before anyone falls, because the list holds the living and its indices may shift after
    // a knock-out.
    const Handle<Health> second = Levels().LiveEnemies()[1];
    second->TakeDamage(second->MaxHealth() / 2);
    // The bar shows the group's health over the group's maximum: one full and one half give 1.5 /
    // 2 = 0.75.
    EXPECT_FLOAT_EQ(FillAt("EnemyHealthBar/Front"), 0.75f);
    KnockOut(Levels().FirstEnemyHealth());
    // The fallen foe still counts in the maximum: 0.5 / 2 = 0.25. Dropping it from the sum would
    // make the bar jump back up to 0.5.
    EXPECT_FLOAT_EQ(FillAt("EnemyHealthBar/Front"), 0.25f);
}

TEST_F(GameplayPanelTest, ADefeatShowsTheFightersOwnPortraitAndARevivalRefillsTheBarOnceAndWaitsForTheFight) {
    StartFight();
    const Handle<Health> enemy = Levels().FirstEnemyHealth();
    // The foe is left at half health so that the later check can tell a kept value from a refilled
    // one.
    enemy->TakeDamage(enemy->MaxHealth() / 2);
    KnockOut(Levels().PlayerHealth());
    EXPECT_EQ(FillAt("PlayerHealthBar/Front"), 0) << "the player's bar follows the player";
    AwaitShown("LevelFail");
    EXPECT_EQ(At("LevelFail/DefeatPortraitImage").Get<Image>()->GetSprite(),
              CharacterRoster::Instance()->SelectedCharacter()->DefeatPortrait);
    UIFlowController::Instance()->LevelFail_OnRevive();
    EXPECT_EQ(FillAt("PlayerHealthBar/Front"), 1);
    EXPECT_FALSE(DrawManager::Instance()->CanDraw()) << "the revived player waits for the fight to be called again";

    // Showing the HUD moves its handler behind this one. A subscription left from before would run ahead of it.
    const auto coins = PlayerCurrencyService::Instance();
    // Add(1200) calls this handler before the HUD's, so it must still read "0". A leftover HUD
    // subscription would already have written "1,200" by then.
    coins->OnBalanceChanged.Subscribe(this, [](int) { EXPECT_EQ(TextAt("Gameplay/CoinText"), "0"); });
    UIFlowController::Instance()->ShowGameplayPanel();
    EXPECT_FLOAT_EQ(FillAt("EnemyHealthBar/Front"), 0.5f) << "the foe comes back to the HUD as hurt as it was";
    coins->Add(1200);
    EXPECT_EQ(TextAt("Gameplay/CoinText"), "1,200");
}

TEST_F(GameplayPanelTest, TheHudShowsTheCoinsThatThePlayerBringsToTheFight) {
    PlayerCurrencyService::Instance()->Add(1250);
    StartFight();
    EXPECT_EQ(TextAt("Gameplay/CoinText"), "1,250");
}

TEST_F(GameplayPanelTest, AHudWithoutItsCoinCounterShowsAndHearsPayments) {
    // The null takes the coin text away from the HUD, so showing it and hearing of a payment must
    // both work with nothing to write the balance to.
    auto& hud = Spawn(R"({"extends": "ui/panels/Gameplay", "components": {"GameplayPanel": {"_coinText": null}}})");
    hud.Get<GameplayPanel>()->Show();
    PlayerCurrencyService::Instance()->Add(5);
    RunFrames(2);
    EXPECT_TRUE(hud.Get<GameplayPanel>()->IsVisible());
    EXPECT_EQ(Coins(), 5);
}

TEST_F(GameplayPanelTest, TheTrainingRoomHasAWayBackAndACountdownCutShortLeavesNothingBehind) {
    Tap("TrainingRoomButton");
    EXPECT_EQ(TextAt("VSScreen/EnemyCard/Name"), Levels().TrainingRoomEnemyDisplayName());
    AwaitShown("Fight");
    EXPECT_TRUE(IsShown("PlayerHealthBar") && !IsShown("SettingsButton") && !IsShown("ProgressBar"));
    EXPECT_EQ(FakeAudioOutput::Current().loop, "") << "the world's music stays out of the training room";
    Tap("BackButton");
    RunFrames(2);
    // The first visit was left on "Fight"; this one is left on "Ready", so each word is
    // interrupted once.
    Tap("TrainingRoomButton");
    AwaitShown("Ready");
    Tap("BackButton");  // a countdown cut short on each of its words
    RunFrames(2);

    Tap("FightButton");
    // The countdown's holder shows before its first word does. A word seen at this moment would
    // therefore be left over from one of the visits cut short.
    AwaitShown("ReadyFight");
    EXPECT_FALSE(IsShown("Ready") || IsShown("Fight") || IsShown("BackButton"));
    EXPECT_TRUE(IsShown("SettingsButton") && IsShown("ProgressBar"));
}

TEST_F(GameplayPanelTest, AFighterWithoutADefeatPortraitShowsNoneThere) {
    // Replaces the fighter's asset with one that names no defeat portrait. The game is running on
    // the old one, so it is restarted, and the assertion below confirms that the new one was taken
    // up.
    WriteAsset("characters/Kai.json", R"({"type": "CharacterDefinition", "CharacterName": "Kai", "MaxHealth": 100,
        "AttackDamage": 20, "PlayerPrefab": "fighters/heroes/Kai", "PreviewPrefab": "fighters/previews/Kai"})");
    RestartGame();
    Open();
    ASSERT_EQ(CharacterRoster::Instance()->SelectedCharacter()->DefeatPortrait, nullptr);
    StartFight();
    KnockOut(Levels().PlayerHealth());
    AwaitShown("LevelFail");
    EXPECT_FALSE(At("LevelFail/DefeatPortraitImage").Get<Image>()->IsEnabled())
        << "neither the picture of the asset nor an empty frame is drawn";
}

TEST_F(GameplayPanelTest, AnEnemyWithoutAPortraitLeavesTheCardsPictureInPlace) {
    WriteAsset("levels/Faceless.json", R"({"extends": "levels/TrainingRoom", "EnemyAvatar": null})");
    // The stock scene is pointed at the level without an avatar, which keeps everything else of
    // the training room.
    WriteAsset("scenes/Faceless.json", R"({"extends": "scenes/Gameplay", "patch": {
        "Levels": {"components": {"LevelManager": {"_trainingRoomLevel": "levels/Faceless"}}}}})");
    Open("Faceless");
    Tap("TrainingRoomButton");
    // The name proves that the card was filled in for this enemy, so the picture still there was
    // left alone on purpose and not for want of an update.
    EXPECT_EQ(TextAt("VSScreen/EnemyCard/Name"), Levels().TrainingRoomEnemyDisplayName());
    EXPECT_NE(At("VSScreen/EnemyCard/Avatar").Get<Image>()->GetSprite(), nullptr);
}

TEST_F(GameplayPanelTest, ASecondKillStartsTheKnockOutOver) {
    UINavigator::Instance()->ShowPanel(UIPanelID::KOScreen);
    // The screen stays for 2 s from its latest showing. Had the first showing's timer lived on, it
    // would hide the screen 0.5 s after the second, well before the check at 1.9 s.
    RunSeconds(1.5f);
    UINavigator::Instance()->ShowPanel(UIPanelID::KOScreen);
    RunSeconds(1.9f);
    EXPECT_TRUE(IsShown("KOScreen"));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsShown("KOScreen"));
}

}  // namespace
}  // namespace vantor
