/*
 * Fills in both fighters, ducks the music and starts three independent timers that lead into the
 * fight. With the default delays the countdown begins at 2 seconds, the HUD appears at 2.2 and the
 * screen hides itself at 2.5. Hiding undoes what showing set up: it stops the timers, restores the
 * music and brings the banner back.
 */
#include "frontend/panels/VSScreenPanel.h"

#include "battle/level/LevelDefinition.h"
#include "battle/level/LevelManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "monetization/MonetizationServices.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"
#include "sound/AudioManager.h"
#include "sound/UISFXController.h"

namespace vantor {
namespace {

/// Without a picture, the one from the last fight stays.
void FillSide(Handle<Image> avatar, Handle<Text> nameText, const Sprite* picture, std::string_view name) {
    if (avatar && picture) avatar->SetSprite(picture);
    if (nameText) nameText->SetText(name);
}

}  // namespace

void VSScreenPanel::Describe(Fields& fields) {
    fields("_playerAvatar", _playerAvatar)("_playerNameText", _playerNameText);
    fields("_enemyAvatar", _enemyAvatar)("_enemyNameText", _enemyNameText)("_displayDuration", _displayDuration);
    fields("_gameplayShowDelay", _gameplayShowDelay)("_gameplayPanelDelay", _gameplayPanelDelay);
}

void VSScreenPanel::OnShow() {
    MonetizationServices::Ads::HideBanner();
    if (auto sounds = UISFXController::Instance()) sounds->PlayVSOpen();
    if (auto music = AudioManager::Instance()) music->DuckMusic();
    FillPlayerSide();
    FillEnemySide();

    // Clears timers left from an earlier show, which would otherwise run beside the new ones and
    // start the countdown twice.
    StopTimers();
    _hideRoutine = Start(HideLater());
    _activateRoutine = Start(BeginLevelLater());
    _panelRoutine = Start(ShowHudLater());
}

void VSScreenPanel::OnHide() {
    StopTimers();
    if (auto music = AudioManager::Instance()) music->RestoreMusic();
    MonetizationServices::Ads::ShowBanner();
}

void VSScreenPanel::FillPlayerSide() {
    const auto roster = CharacterRoster::Instance();
    const CharacterDefinition* fighter = roster ? roster->SelectedCharacter() : nullptr;
    // With no roster or no selected fighter, the side keeps what it showed before.
    if (fighter) FillSide(_playerAvatar, _playerNameText, fighter->Icon, fighter->CharacterName);
}

void VSScreenPanel::FillEnemySide() {
    const auto levels = LevelManager::Instance();
    if (!levels) return;
    // The training room is checked first, so its own enemy is shown even if a current level is
    // set.
    if (levels->IsTrainingRoom()) {
        FillSide(_enemyAvatar, _enemyNameText, levels->TrainingRoomEnemyAvatar(),
                 levels->TrainingRoomEnemyDisplayName());
    } else if (const LevelDefinition* level = levels->CurrentLevel()) {
        FillSide(_enemyAvatar, _enemyNameText, level->EnemyAvatar, level->EnemyDisplayName);
    }
}

void VSScreenPanel::StopTimers() {
    _hideRoutine.Stop();
    _activateRoutine.Stop();
    _panelRoutine.Stop();
}

Routine VSScreenPanel::HideLater() {
    // Keep this delay longer than the other two. Hiding stops the timers still waiting, so a
    // shorter one would leave the countdown unstarted or the HUD unshown.
    co_await Seconds(_displayDuration);
    Hide();
}

Routine VSScreenPanel::BeginLevelLater() {
    co_await Seconds(_gameplayShowDelay);
    if (auto levels = LevelManager::Instance()) levels->BeginCountdown();
}

Routine VSScreenPanel::ShowHudLater() {
    co_await Seconds(_gameplayPanelDelay);
    if (_flow) _flow->ShowGameplayPanel();
}

}  // namespace vantor
