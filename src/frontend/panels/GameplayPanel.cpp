/*
 * Runs the screen shown during a fight: health bars, names, coins, wave label and the countdown
 * that releases the fighters. `OnShow` connects the panel to the level manager and the currency
 * service, lays out its elements for the current mode and starts `Countdown`, which ends in
 * `StartFight`. `OnHide` undoes this, so the subscriptions made on showing last only while the
 * panel shows. Both health bars go through `Follow`, which can track one fighter or a whole group.
 */
#include "frontend/panels/GameplayPanel.h"

#include "battle/camera/CameraTargetGroupController.h"
#include "battle/fighter/Health.h"
#include "battle/level/LevelDefinition.h"
#include "battle/level/LevelManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "frontend/widgets/CoinText.h"
#include "frontend/widgets/HealthBar.h"
#include "frontend/widgets/WorldProgressBar.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"
#include "progression/PlayerCurrencyService.h"
#include "progression/TutorialState.h"
#include "sound/UISFXController.h"
#include "tutorial/TutorialManager.h"

namespace vantor {
namespace {

constexpr int WAVE_PUNCH_VIBRATO = 5;
constexpr float WAVE_PUNCH_ELASTICITY = 0.5f;

void SetShown(Handle<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(Handle<Component> component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

// Adds up one figure, such as current or maximum health, over a group. A fighter that no longer
// exists counts as 0, so the bar goes on working when members of the group disappear.
float Sum(std::span<const Handle<Health>> fighters, float (Health::*figure)() const) {
    float sum = 0;
    for (const auto health : fighters) sum += health ? ((*health).*figure)() : 0;
    return sum;
}

}  // namespace

void GameplayPanel::Describe(Fields& fields) {
    fields("_playerHealthBar", _playerHealthBar)("_playerNameText", _playerNameText);
    fields("_enemyHealthBar", _enemyHealthBar)("_enemyNameText", _enemyNameText);
    fields("_waveRoot", _waveRoot)("_waveText", _waveText);
    fields("_wavePunchScale", _wavePunchScale)("_wavePunchDuration", _wavePunchDuration)("_coinText", _coinText);
    fields.Required("_settingsButton", _settingsButton)("_backButton", _backButton)("_progressBar", _progressBar);
    fields("_stepDuration", _stepDuration)("ReadyFight", ReadyFight)("Ready", Ready)("Fight", Fight);
}

void GameplayPanel::OnCreate() {
    RouteToFlow(_settingsButton, &UIFlowController::Gameplay_OnSettingsClicked);
    RouteToFlow(_backButton, &UIFlowController::TrainingRoom_OnBack);
}

void GameplayPanel::OnShow() {
    if (auto camera = CameraTargetGroupController::Instance()) camera->EnterCombatMode();
    const auto roster = CharacterRoster::Instance();
    if (_playerNameText && roster && roster->SelectedCharacter()) {
        _playerNameText->SetText(roster->SelectedCharacter()->CharacterName);
    }

    // The panel can be shown while already visible, for instance after a revive; without this step
    // its handlers would be subscribed twice.
    Unsubscribe();
    const auto levels = LevelManager::Instance();
    WirePlayerBar(levels ? levels->PlayerHealth() : nullptr);
    if (levels) {
        // An enemy that spawned before the panel showed has already sent its event, so it is wired
        // by hand; later ones arrive through `OnEnemySpawned`.
        if (levels->FirstEnemyHealth()) WireEnemyBar(levels->FirstEnemyHealth(), levels->FirstEnemyName());
        levels->OnWaveStarted.Subscribe(this, &GameplayPanel::ShowWaveInfo);
        levels->OnEnemySpawned.Subscribe(this, &GameplayPanel::WireEnemyBar);
    }
    if (auto currency = PlayerCurrencyService::Instance()) {
        currency->OnBalanceChanged.Subscribe(this, &GameplayPanel::RefreshCoins);
    }

    SetShown(_waveRoot, false);
    RefreshCoins();
    ShowElementsFor(TutorialState::ShouldShowTutorial(), levels && levels->IsTrainingRoom());
    Restart(_countdownRoutine, Countdown());
}

void GameplayPanel::OnHide() {
    // Left running, the countdown would still reach `StartFight` and release the fighters behind a
    // hidden panel.
    _countdownRoutine.Stop();
    SetShown(ReadyFight, false);
    Unsubscribe();
    // An empty group drops the damage subscriptions and leaves the bar's last values as they are.
    Follow(_playerHealth, {}, _playerHealthBar);
    Follow(_enemyHealth, {}, _enemyHealthBar);
    ShowElementsFor(false, false);
}

void GameplayPanel::WirePlayerBar(Handle<Health> health) {
    if (!health) Log::Warning("[GameplayPanel] Player health is null.");
    // The span covers the local handle, with length 1 or 0. `Follow` copies its contents, so
    // nothing refers to the parameter afterwards.
    Follow(_playerHealth, {&health, health ? 1u : 0u}, _playerHealthBar);
}

// Ignores the handle of the new enemy and follows all living ones, so a single bar stands for the
// group, under the name of the latest arrival.
void GameplayPanel::WireEnemyBar(Handle<Health>, std::string_view enemyName) {
    if (_enemyNameText) _enemyNameText->SetText(enemyName);
    Follow(_enemyHealth, LevelManager::Instance()->LiveEnemies(), _enemyHealthBar);
}

// Moves a bar from one group of fighters to another: unsubscribes from the old, copies the new,
// then sets maximum and current health without animation. Two enemies with a maximum of 100 each,
// at 100 and 40, give a bar of 200 standing at 140. The handles passed in must be live, since the
// last loop uses them unchecked.
void GameplayPanel::Follow(Side& followed, std::span<const Handle<Health>> fighters, Handle<HealthBar> bar) {
    if (!bar) return;
    for (const auto health : followed) {
        if (health) health->OnDamageTaken.Unsubscribe(this);
    }
    followed.assign(fighters.begin(), fighters.end());
    if (followed.empty()) return;
    bar->SetMaxHealth(Sum(followed, &Health::MaxHealth));
    bar->SetHealthInstant(Sum(followed, &Health::CurrentHealth));
    // The damage amount is ignored and the sum taken afresh, so the bar cannot drift from the real
    // health. `followed` is captured by reference and must therefore be a member of the panel, not
    // a local.
    const auto refresh = [bar, &followed](float) {
        if (bar) bar->SetHealth(Sum(followed, &Health::CurrentHealth));
    };
    for (const auto health : followed) health->OnDamageTaken.Subscribe(this, refresh);
}

void GameplayPanel::Unsubscribe() {
    if (auto levels = LevelManager::Instance()) {
        levels->OnWaveStarted.Unsubscribe(this);
        levels->OnEnemySpawned.Unsubscribe(this);
    }
    if (auto currency = PlayerCurrencyService::Instance()) currency->OnBalanceChanged.Unsubscribe(this);
}

// The tutorial hides bars, names, settings and progress; the training room hides only settings and
// progress, and swaps in the back button. With both flags false the normal fight layout returns,
// which `OnHide` uses as a reset.
void GameplayPanel::ShowElementsFor(bool tutorial, bool training) {
    SetShown(_playerHealthBar, !tutorial);
    SetShown(_playerNameText, !tutorial);
    SetShown(_enemyHealthBar, !tutorial);
    SetShown(_enemyNameText, !tutorial);
    SetShown(_settingsButton, !tutorial && !training);
    SetShown(_progressBar, !tutorial && !training);
    SetShown(_backButton, training);
}

void GameplayPanel::RefreshCoins() {
    CoinText::ShowBalance(_coinText);
}

void GameplayPanel::ShowWaveInfo(int waveIndex, int totalWaves) {
    const auto levels = LevelManager::Instance();
    if (TutorialState::ShouldShowTutorial() || !levels || levels->IsTrainingRoom()) return;
    const LevelDefinition* level = levels->CurrentLevel();
    if (!level || level->Mode != SpawnMode::Waves) return;

    SetShown(_waveRoot, true);
    // A negative index asks for the current wave, for a caller that has no event at hand. Indices
    // start at 0, so wave 0 of 3 reads "Enemy 1 / 3".
    if (waveIndex < 0) {
        waveIndex = levels->CurrentWaveIndex();
        totalWaves = static_cast<int>(level->Waves.size());
    }
    if (!_waveText) return;
    _waveText->SetText(fmt::format("Enemy {} / {}", waveIndex + 1, totalWaves));
    SceneObject& label = _waveText->Object();
    // Ends a punch still running on the label, so that two quick waves do not animate its scale at
    // once.
    Tweens::Kill(label);
    Tweens::PunchScale(label, Vec3(_wavePunchScale), _wavePunchDuration, WAVE_PUNCH_VIBRATO, WAVE_PUNCH_ELASTICITY)
        .InRealTime();
}

// Takes three steps of `_stepDuration`: a bare lead-in, then "Ready", then "Fight". The fighters
// are activated only after the third.
Routine GameplayPanel::Countdown() {
    if (!ReadyFight) co_return;
    // A countdown that was cut short has left one of these on.
    SetShown(Ready, false);
    SetShown(Fight, false);
    SetShown(ReadyFight, true);
    if (_progressBar) _progressBar->Refresh();
    co_await Seconds(_stepDuration);

    SetShown(Ready, true);
    if (auto sounds = UISFXController::Instance()) sounds->PlayReady();
    co_await Seconds(_stepDuration);

    SetShown(Ready, false);
    SetShown(Fight, true);
    if (auto sounds = UISFXController::Instance()) sounds->PlayFight();
    co_await Seconds(_stepDuration);

    SetShown(Fight, false);
    SetShown(ReadyFight, false);
    StartFight();
    // `OnShow` has hidden the wave label, and the first wave may have been announced before the
    // panel subscribed, so the current one is asked for here.
    ShowWaveInfo(-1, -1);
}

// In the tutorial only the player is activated; the enemy's AI is handed to the tutorial manager
// along with both fighters' health. Otherwise both sides start together.
void GameplayPanel::StartFight() {
    const auto levels = LevelManager::Instance();
    if (!levels) return;
    if (TutorialState::ShouldShowTutorial()) {
        levels->ActivatePlayerOnly();
        if (const auto tutorial = TutorialManager::Instance()) {
            tutorial->BeginTutorial(levels->GetPlayerFollower(), levels->PlayerHealth(), levels->FirstEnemyHealth(),
                                    levels->GetEnemyAI());
        }
    } else {
        levels->ActivateCombatants();
    }
}

}  // namespace vantor
