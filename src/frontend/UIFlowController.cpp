/*
 * Routes the front end's events to their consequences. `OnStart` subscribes to the level manager
 * and the tutorial and picks the first screen; after that the handlers run when an event or a
 * button click calls them. Most changes of screen go through `Nav`, while `OpenMainMenu`,
 * `ShowSettings` and `ShowResult` bundle a panel with the music, context or camera that belongs to
 * it. Delayed changes are routines started on this controller. Handlers tell the level manager
 * first where the next screen depends on its answer.
 */
#include "frontend/UIFlowController.h"

#include "battle/camera/CameraTargetGroupController.h"
#include "battle/level/LevelManager.h"
#include "battle/level/MainMenuEnvironmentSO.h"
#include "battle/level/SceneEnvironmentApplier.h"
#include "battle/level/WorldDefinition.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/LevelCompletePanel.h"
#include "frontend/panels/SettingsPanel.h"
#include "monetization/MonetizationServices.h"
#include "progression/TutorialState.h"
#include "sound/AudioManager.h"
#include "sound/UISFXController.h"
#include "tutorial/TutorialManager.h"

namespace vantor {
namespace {

constexpr float KNOCK_OUT_SOUND_DELAY = 0.5f;
constexpr float LEVEL_FAIL_DELAY = 1.5f;

// Without a level manager the answer is no, so callers treat the fight as an ordinary one.
bool IsTrainingRoom() {
    const auto levels = LevelManager::Instance();
    return levels && levels->IsTrainingRoom();
}

// Completed and failed levels share one event name and differ in the status. World 0 and level 3
// give "level_complete_w_0l_3"; the indices are sent as the level manager counts them. Without a
// level manager both numbers are left empty.
void SendProgression(ProgressionStatus status) {
    const auto levels = LevelManager::Instance();
    const std::string world = levels ? std::to_string(levels->CurrentWorldIndex()) : "";
    const std::string level = levels ? std::to_string(levels->CurrentLevelIndex()) : "";
    MonetizationServices::Analytics::SendProgressionEvent(status, "level_complete_w_" + world + "l_" + level);
}

}  // namespace

void UIFlowController::Describe(Fields& fields) {
    fields("_levelCompleteDelay", _levelCompleteDelay)("_mainMenuEnvironment", _mainMenuEnvironment);
    fields("_tutorialSkipButton", _tutorialSkipButton);
}

void UIFlowController::MainMenu_OnSettingsClicked() {
    ShowSettings(false);
}

void UIFlowController::MainMenu_OnDailyRewardClicked() {
    Nav().ShowPanel(UIPanelID::DailyReward);
}

void UIFlowController::MainMenu_OnShopClicked() {
    Nav().ShowOnly(UIPanelID::Shop);
}

void UIFlowController::MainMenu_OnFightClicked() {
    Nav().ShowOnly(UIPanelID::VSScreen);
}

// Enters the training room before the versus screen shows, because showing a panel runs its
// `OnShow` at once and that must already find the new mode.
void UIFlowController::MainMenu_OnTrainingRoomClicked() {
    if (auto levels = LevelManager::Instance()) levels->EnterTrainingRoom();
    Nav().ShowOnly(UIPanelID::VSScreen);
}

// Leaves the mode first, then restores the menu with its music and environment, not just the
// panel.
void UIFlowController::TrainingRoom_OnBack() {
    if (auto levels = LevelManager::Instance()) levels->ExitTrainingRoom();
    OpenMainMenu();
}

void UIFlowController::Settings_OnClose() {
    Nav().HidePanel(UIPanelID::Settings);
}

void UIFlowController::Settings_OnHome() {
    Scenes::Current().Reload();
}

void UIFlowController::DailyReward_OnClose() {
    Nav().HidePanel(UIPanelID::DailyReward);
}

void UIFlowController::Shop_OnClose() {
    Nav().ShowOnly(UIPanelID::MainMenu);
}

void UIFlowController::HeroUnlock_OnClose() {
    Nav().HidePanel(UIPanelID::HeroUnlock);
}

void UIFlowController::NewCombo_OnGotIt() {
    Nav().HidePanel(UIPanelID::NewComboUnlock);
}

void UIFlowController::ShowGameplayPanel() {
    Nav().ShowPanel(UIPanelID::Gameplay);
}

void UIFlowController::Gameplay_OnSettingsClicked() {
    ShowSettings(true);
}

// The level manager hears of the end of the knock-out screen from here, after the panel is hidden,
// so whatever it shows in answer does not compete with that panel.
void UIFlowController::KO_OnComplete() {
    Nav().HidePanel(UIPanelID::KOScreen);
    if (auto levels = LevelManager::Instance()) levels->NotifyKOScreenComplete();
}

// The level is advanced at once, but the versus screen follows through a routine, since the new
// level is not yet in place when `AdvanceLevel` returns.
void UIFlowController::LevelComplete_OnNext() {
    Nav().HidePanel(UIPanelID::LevelComplete);
    if (auto levels = LevelManager::Instance()) levels->AdvanceLevel();
    Start(ShowNextVersus());
}

void UIFlowController::LevelComplete_OnMainMenu() {
    Nav().HidePanel(UIPanelID::LevelComplete);
    if (auto levels = LevelManager::Instance()) levels->AdvanceLevel();
    Nav().ShowOnly(UIPanelID::MainMenu);
}

void UIFlowController::LevelFail_OnRetry() {
    Nav().HidePanel(UIPanelID::LevelFail);
    if (auto levels = LevelManager::Instance()) levels->RestartLevel();
    Nav().ShowOnly(UIPanelID::VSScreen);
}

// Revives the player before showing the panel: `GameplayPanel::OnShow` reads the health anew to
// fill the bars, and it runs the countdown again before the fighters are activated.
void UIFlowController::LevelFail_OnRevive() {
    Nav().HidePanel(UIPanelID::LevelFail);
    if (auto levels = LevelManager::Instance()) levels->RevivePlayer();
    ShowGameplayPanel();
}

void UIFlowController::LevelFail_OnShop() {
    Nav().ShowOnly(UIPanelID::Shop);
}

// Both managers must be told: one ends the lesson, the other moves on from the tutorial level. The
// versus screen comes last.
void UIFlowController::Tutorial_OnSkip() {
    if (auto tutorial = TutorialManager::Instance()) tutorial->SkipTutorial();
    if (auto levels = LevelManager::Instance()) levels->AdvanceTutorial();
    Nav().ShowOnly(UIPanelID::VSScreen);
}

void UIFlowController::ShowPanelDelayed(UIPanelID id, float delay) {
    Start(ShowAfter(id, delay));
}

// Looks the navigator up on each call instead of keeping a pointer. A scene without one is a
// mistake in its data, so the error names the scene's file.
IUINavigator& UIFlowController::Nav() {
    if (const auto navigator = UINavigator::Instance()) return *navigator;
    throw AssetError("scenes/" + Scenes::Current().ActiveName() + ".json: has a UIFlowController but no UINavigator");
}

void UIFlowController::OnCreate() {
    BecomeInstance();
}

// The navigator registers its panels in its own `OnCreate`, so the first screen is chosen here and
// not in this class's `OnCreate`.
void UIFlowController::OnStart() {
    if (auto levels = LevelManager::Instance()) {
        levels->OnLevelStarted.Subscribe(this, &UIFlowController::OnLevelStarted);
        levels->OnLevelComplete.Subscribe(this, &UIFlowController::OnLevelComplete);
        levels->OnAllLevelsComplete.Subscribe(this, &UIFlowController::OnAllLevelsComplete);
        levels->OnPlayerDied.Subscribe(this, &UIFlowController::OnPlayerDied);
        levels->OnWaveStarted.Subscribe(this, &UIFlowController::OnWaveStarted);
        levels->OnEnemyKilled.Subscribe(this, &UIFlowController::OnEnemyKilled);
    } else {
        Log::Error("[UIFlowController] LevelManager not found.");
    }
    if (auto tutorial = TutorialManager::Instance()) {
        // A finished lesson leads to the versus screen by the same path as the fight button.
        tutorial->OnLessonEnded.Subscribe(this, &UIFlowController::MainMenu_OnFightClicked);
    }
    if (_tutorialSkipButton) _tutorialSkipButton->OnClick.Subscribe(this, &UIFlowController::Tutorial_OnSkip);

    // A player who still needs the tutorial skips the main menu and goes straight to the versus
    // screen. No world's track is named at this point, hence the null.
    if (TutorialState::ShouldShowTutorial()) {
        Nav().ShowOnly(UIPanelID::VSScreen);
        if (auto music = AudioManager::Instance()) music->PlayGameplay(nullptr);
    } else {
        OpenMainMenu();
    }
}

// Applies the look of the level's world, then picks the music: the tutorial's track while the
// tutorial is due, otherwise the world's own. In the training room, or without a world, null is
// passed in place of a track.
void UIFlowController::OnLevelStarted() {
    const auto levels = LevelManager::Instance();
    const WorldDefinition* world = levels ? levels->CurrentWorld() : nullptr;
    if (world) SceneEnvironmentApplier::Apply(&world->Environment);

    const auto music = AudioManager::Instance();
    if (!music) return;
    if (TutorialState::ShouldShowTutorial()) {
        music->PlayTutorial();
    } else {
        music->PlayGameplay(world && !IsTrainingRoom() ? world->GameplayMusic : nullptr);
    }
}

void UIFlowController::OnLevelComplete() {
    if (auto* panel = Nav().GetPanel<LevelCompletePanel>(UIPanelID::LevelComplete)) panel->PlaceOfferPicture();
    Start(ShowResultAfter(UIPanelID::LevelComplete, _levelCompleteDelay));
    // Sent now and not with the delayed screen, while the level manager's indices still name the
    // level just finished; the buttons of that screen advance them.
    SendProgression(ProgressionStatus::Complete);
}

// Shows the result without the delay and without a progression event of its own.
void UIFlowController::OnAllLevelsComplete() {
    ShowResult(UIPanelID::LevelComplete);
}

// Dying in the training room is no defeat: no fail screen and no analytics.
void UIFlowController::OnPlayerDied() {
    if (IsTrainingRoom()) return;
    Start(ShowResultAfter(UIPanelID::LevelFail, LEVEL_FAIL_DELAY));
    SendProgression(ProgressionStatus::Fail);
}

void UIFlowController::OnEnemyKilled() {
    if (IsTrainingRoom()) return;
    Nav().ShowPanel(UIPanelID::KOScreen);
    Start(PlayKnockOutSound());
}

void UIFlowController::OpenMainMenu() {
    Nav().ShowOnly(UIPanelID::MainMenu);
    if (auto music = AudioManager::Instance()) music->PlayMainMenu();
    if (_mainMenuEnvironment) SceneEnvironmentApplier::Apply(&_mainMenuEnvironment->Environment);
}

void UIFlowController::ShowSettings(bool inFight) {
    // The context is set before the panel shows, so that its `OnShow` already finds the right one.
    // Both arguments carry the same flag, true when the settings are opened from a fight.
    if (auto* settings = Nav().GetPanel<SettingsPanel>(UIPanelID::Settings)) settings->SetContext(inFight, inFight);
    Nav().ShowPanel(UIPanelID::Settings);
}

// Puts the camera into preview mode for a result screen; `GameplayPanel::OnShow` puts it back into
// combat mode.
void UIFlowController::ShowResult(UIPanelID id) {
    if (auto camera = CameraTargetGroupController::Instance()) camera->EnterPreviewMode();
    Nav().ShowPanel(id);
}

Routine UIFlowController::ShowAfter(UIPanelID id, float delay) {
    co_await Seconds(delay);
    Nav().ShowPanel(id);
}

Routine UIFlowController::ShowResultAfter(UIPanelID id, float delay) {
    co_await Seconds(delay);
    ShowResult(id);
}

Routine UIFlowController::ShowNextVersus() {
    // The level manager moves on a frame after it was asked to, and the versus screen must read the new level.
    co_await NextFrame();
    co_await NextFrame();
    Nav().ShowOnly(UIPanelID::VSScreen);
}

// Started on this controller and not on the knock-out panel, so hiding that panel early does not
// silence the sound.
Routine UIFlowController::PlayKnockOutSound() {
    co_await Seconds(KNOCK_OUT_SOUND_DELAY);
    if (auto sounds = UISFXController::Instance()) sounds->PlayKO();
}

}  // namespace vantor
