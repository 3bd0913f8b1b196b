#pragma once

#include <string_view>

#include "frontend/UIPanel.h"

namespace vantor {

class AnimatedToggle;
class BackgroundBlur;
class Button;
class Text;

/// The settings of the main menu and the pause screen of a fight. It stops game time shortly after it opens.
///
/// The switches count only once they are saved: Close and Home forget them.
class SettingsPanel final : public UIPanel {
public:
    static constexpr std::string_view TITLE_SETTINGS = "Settings";
    static constexpr std::string_view TITLE_PAUSE = "Paused";

    void Describe(Fields& fields) override;

    /// To be called before the panel is shown. `isPaused` only chooses the title.
    void SetContext(bool showHomeButton, bool isPaused);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnSaveClicked();
    void OnHomeClicked();
    void Store() const;
    void Apply() const;

    Routine PauseSoon();

    float _pauseDelay = 0.4f;  // real seconds
    Handle<AnimatedToggle> _musicToggle;
    Handle<AnimatedToggle> _soundToggle;
    Handle<AnimatedToggle> _hapticsToggle;
    Handle<Button> _saveButton;
    Handle<Button> _closeButton;
    Handle<Button> _homeButton;
    Handle<Text> _titleText;
    Handle<BackgroundBlur> _blurSource;

    RoutineHandle _pauseRoutine;
};

}  // namespace vantor
