/*
 * Shows the stored music, sound and haptics choices on toggles and freezes the game shortly after
 * opening. Save writes the toggles to the preferences, applies them to the running systems and
 * closes; closing otherwise leaves the stored values untouched. The pause sets both the time scale
 * and the physics step to zero, so leaving has to restore both.
 */
#include "frontend/panels/SettingsPanel.h"

#include "battle/effects/HapticsManager.h"
#include "battle/effects/SFXController.h"
#include "engine/assets/Fields.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/BackgroundBlur.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "frontend/widgets/AnimatedToggle.h"
#include "sound/AudioManager.h"
#include "sound/SoundSettings.h"
#include "sound/UISFXController.h"

namespace vantor {
namespace {

constexpr float RESUMED_PHYSICS_STEP = 0.01f;

// Restores normal speed, not the scale that was in force before the pause.
void ResumeTime() {
    Time::SetScale(1);
    Time::SetFixedStep(RESUMED_PHYSICS_STEP);
}

float VolumeOf(const AnimatedToggle& toggle) {
    return toggle.IsOn() ? 1 : 0;
}

}  // namespace

void SettingsPanel::Describe(Fields& fields) {
    fields.Required("_musicToggle", _musicToggle).Required("_soundToggle", _soundToggle);
    fields.Required("_hapticsToggle", _hapticsToggle);
    fields.Required("_saveButton", _saveButton).Required("_closeButton", _closeButton)("_homeButton", _homeButton);
    fields("_pauseDelay", _pauseDelay)("_titleText", _titleText)("_blurSource", _blurSource);
}

void SettingsPanel::SetContext(bool showHomeButton, bool isPaused) {
    if (_homeButton) _homeButton->Object().SetActive(showHomeButton);
    if (_titleText) _titleText->SetText(isPaused ? TITLE_PAUSE : TITLE_SETTINGS);
}

void SettingsPanel::OnCreate() {
    _saveButton->OnClick.Subscribe(this, &SettingsPanel::OnSaveClicked);
    RouteToFlow(_closeButton, &UIFlowController::Settings_OnClose);
    if (_homeButton) _homeButton->OnClick.Subscribe(this, &SettingsPanel::OnHomeClicked);
}

// The toggles are read from the store on each show, so choices left unsaved last time are dropped.
// They are set without animation because nothing has been switched.
void SettingsPanel::OnShow() {
    _musicToggle->SetWithoutAnimation(SoundSettings::IsMusicOn());
    _soundToggle->SetWithoutAnimation(SoundSettings::IsSoundOn());
    // Haptics count as on until a choice has been stored.
    _hapticsToggle->SetWithoutAnimation(Prefs().GetInt(HapticsManager::HAPTICS_KEY, 1) == 1);
    if (_blurSource) _blurSource->SetEnabled(true);
    Restart(_pauseRoutine, PauseSoon());
}

void SettingsPanel::OnHide() {
    if (_blurSource) _blurSource->SetEnabled(false);
    // A panel closed before the delay is over must not freeze the game afterwards.
    _pauseRoutine.Stop();
    // Each change of screen hides this panel too, and that must not lift the no-connection panel's pause.
    if (!IsVisible()) return;
    // Slow motion ends by itself. The no-connection panel starts time again when it goes, but not physics.
    if (Time::Scale() == 0 || Time::FixedStep() == 0) ResumeTime();
}

void SettingsPanel::OnSaveClicked() {
    Store();
    Apply();
    if (_flow) _flow->Settings_OnClose();
}

// Stops a pending pause before time resumes; otherwise it could still strike after the player has
// gone home. Toggle changes are not saved on this way out.
void SettingsPanel::OnHomeClicked() {
    _pauseRoutine.Stop();
    ResumeTime();
    if (_flow) _flow->Settings_OnHome();
}

// Volumes are stored as 1 or 0, so a toggle switches a sound fully on or off.
void SettingsPanel::Store() const {
    Prefs().SetFloat(SoundSettings::MUSIC_KEY, VolumeOf(*_musicToggle));
    Prefs().SetFloat(SoundSettings::SOUND_KEY, VolumeOf(*_soundToggle));
    Prefs().SetInt(HapticsManager::HAPTICS_KEY, _hapticsToggle->IsOn() ? 1 : 0);
    Prefs().Save();
}

void SettingsPanel::Apply() const {
    if (auto music = AudioManager::Instance()) music->SetMusicVolume(VolumeOf(*_musicToggle));

    const float volume = VolumeOf(*_soundToggle);
    // Inactive controllers are included, so that those activated later have the new volume as
    // well.
    for (auto* sounds : World::Current().FindAll<SFXController>(Search::IncludeInactive)) sounds->SetVolume(volume);
    if (auto sounds = UISFXController::Instance()) sounds->SetVolume(volume);

    if (auto haptics = HapticsManager::Instance()) haptics->SetEnabled(_hapticsToggle->IsOn());
}

// The delay counts real seconds, so slow motion does not stretch it.
Routine SettingsPanel::PauseSoon() {
    co_await RealSeconds(_pauseDelay);
    Time::SetScale(0);
    Time::SetFixedStep(0);
}

}  // namespace vantor
