#pragma once

#include "engine/core/Singleton.h"
#include "frontend/IUINavigator.h"

namespace vantor {

class Button;
class MainMenuEnvironmentSO;

/// Decides which screen follows which: it turns the level manager's events and the panels' buttons into panel
/// changes, music, camera modes and analytics.
///
/// It keeps no state: what shows is the navigator's business, and what is being played the level manager's. Its delays
/// run on game time, and no later event cancels one. The scene must have a navigator; all else may be missing.
class UIFlowController final : public Component, public Singleton<UIFlowController> {
public:
    void Describe(Fields& fields) override;

    void MainMenu_OnSettingsClicked();
    void MainMenu_OnDailyRewardClicked();
    void MainMenu_OnShopClicked();
    void MainMenu_OnFightClicked();
    void MainMenu_OnTrainingRoomClicked();
    void TrainingRoom_OnBack();

    void Settings_OnClose();
    /// Starts the whole scene over, which abandons the fight.
    void Settings_OnHome();
    void DailyReward_OnClose();
    void Shop_OnClose();
    void HeroUnlock_OnClose();
    void NewCombo_OnGotIt();

    void ShowGameplayPanel();
    void Gameplay_OnSettingsClicked();
    void KO_OnComplete();
    void LevelComplete_OnNext();
    void LevelComplete_OnMainMenu();
    void LevelFail_OnRetry();
    void LevelFail_OnRevive();
    void LevelFail_OnShop();
    void Tutorial_OnSkip();

    /// `delay` is in game seconds.
    void ShowPanelDelayed(UIPanelID id, float delay);

private:
    static IUINavigator& Nav();

    void OnCreate() override;
    void OnStart() override;

    void OnLevelStarted();
    void OnLevelComplete();
    void OnAllLevelsComplete();
    void OnPlayerDied();
    void OnWaveStarted(int /*waveIndex*/, int /*totalWaves*/) {}  // the HUD shows the wave by itself
    void OnEnemyKilled();

    void OpenMainMenu();
    void ShowSettings(bool inFight);
    void ShowResult(UIPanelID id);

    Routine ShowAfter(UIPanelID id, float delay);
    Routine ShowResultAfter(UIPanelID id, float delay);
    Routine ShowNextVersus();
    Routine PlayKnockOutSound();

    float _levelCompleteDelay = 2;  // game seconds
    const MainMenuEnvironmentSO* _mainMenuEnvironment = nullptr;
    Handle<Button> _tutorialSkipButton;
};

}  // namespace vantor
