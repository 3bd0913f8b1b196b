#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/device/Device.h"

namespace vantor {

/// The haptic pulses, behind the player's switch. Outlives scenes.
///
/// `SetEnabled` and `IsEnabled` are that switch, and hide the component's own of the same names.
class HapticsManager final : public Component, public Singleton<HapticsManager> {
public:
    static constexpr std::string_view HAPTICS_KEY = "Settings_Haptics";

    void PlayLight() const { Play(HapticPreset::LightImpact); }
    void PlayHeavy() const { Play(HapticPreset::HeavyImpact); }
    void PlaySoft() const { Play(HapticPreset::SoftImpact); }

    /// Saves the preferences.
    void SetEnabled(bool value);
    bool IsEnabled() const { return _enabled; }

private:
    void OnCreate() override;
    void Play(HapticPreset preset) const;

    bool _enabled = true;
};

}  // namespace vantor
