#pragma once

#include "frontend/UIPanel.h"
#include "frontend/widgets/FighterPreview.h"

namespace vantor {

class Button;
class Text;
class WorldProgressBar;

/// The home screen: the coins, the progress through the world, the selected fighter, and the ways to everything else.
class MainMenuPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override { _preview.Hide(); }
    void OnShow() override;
    void OnHide() override;

    void RefreshCoins();
    void RefreshPreview();
    void Unsubscribe();

    Handle<Text> _coinBalanceText;
    FighterPreview _preview;
    Handle<SceneObject> _windParticles;
    Handle<WorldProgressBar> _progressBar;
    Handle<Button> _settingsButton;
    Handle<Button> _dailyRewardButton;
    Handle<Button> _shopButton;
    Handle<Button> _fightButton;
    Handle<Button> _trainingRoomButton;
    Handle<Text> RemoteTest;  // a debug label for the remote `FirstInterAd`
};

}  // namespace vantor
