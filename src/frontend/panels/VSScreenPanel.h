#pragma once

#include "frontend/UIPanel.h"

namespace vantor {

class Image;
class Text;

/// Presents the two sides before a fight. Three timers, each counting game seconds from the show, start the level,
/// bring up the HUD and take this screen away; hiding it cancels those that have not fired.
class VSScreenPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    void FillPlayerSide();
    void FillEnemySide();
    void StopTimers();

    Routine HideLater();
    Routine BeginLevelLater();
    Routine ShowHudLater();

    Handle<Image> _playerAvatar;
    Handle<Text> _playerNameText;
    Handle<Image> _enemyAvatar;
    Handle<Text> _enemyNameText;
    float _displayDuration = 2.5f;
    float _gameplayShowDelay = 2;
    float _gameplayPanelDelay = 2.2f;

    RoutineHandle _hideRoutine;
    RoutineHandle _activateRoutine;
    RoutineHandle _panelRoutine;
};

}  // namespace vantor
