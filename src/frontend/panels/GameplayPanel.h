#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "frontend/UIPanel.h"

namespace vantor {

class Button;
class Health;
class HealthBar;
class Text;
class WorldProgressBar;

/// The battle HUD. Each show runs the countdown, at whose end the fighters are let loose; a revive shows it again while
/// it is visible. It stays up under the knock-out and result panels.
class GameplayPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    using Side = std::vector<Handle<Health>>;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void WirePlayerBar(Handle<Health> health);
    void WireEnemyBar(Handle<Health> health, std::string_view enemyName);

    /// A bar shows its whole side, so that a group's answers every hit and is not empty before the last enemy falls.
    void Follow(Side& followed, std::span<const Handle<Health>> fighters, Handle<HealthBar> bar);
    void Unsubscribe();

    void ShowElementsFor(bool tutorial, bool training);
    void RefreshCoins();

    /// A negative index stands for the wave that is running.
    void ShowWaveInfo(int waveIndex, int totalWaves);

    Routine Countdown();
    void StartFight();

    Handle<HealthBar> _playerHealthBar;
    Handle<Text> _playerNameText;
    Handle<HealthBar> _enemyHealthBar;
    Handle<Text> _enemyNameText;
    Handle<SceneObject> _waveRoot;
    Handle<Text> _waveText;
    float _wavePunchScale = 0.3f;
    float _wavePunchDuration = 0.5f;  // real seconds
    Handle<Text> _coinText;
    Handle<Button> _settingsButton;
    Handle<Button> _backButton;
    Handle<WorldProgressBar> _progressBar;
    float _stepDuration = 1;  // game seconds
    Handle<SceneObject> ReadyFight;
    Handle<SceneObject> Ready;
    Handle<SceneObject> Fight;

    Side _playerHealth;
    Side _enemyHealth;
    RoutineHandle _countdownRoutine;
};

}  // namespace vantor
