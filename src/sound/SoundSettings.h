#pragma once

#include <string_view>

/// The player's two sound switches, as the settings screen stores them: a float, 1 for on and 0 for off.
namespace vantor::SoundSettings {

inline constexpr std::string_view MUSIC_KEY = "Settings_Music";
inline constexpr std::string_view SOUND_KEY = "Settings_Sound";

/// A switch is on until it has been stored below one half.
bool IsMusicOn();
bool IsSoundOn();

/// The stored sound switch as a volume from 0 to 1; 0 whenever the switch reads as off.
float SoundVolume();

}  // namespace vantor::SoundSettings
