/*
 * Reads both switches from the preference store, where a missing key counts as 1.
 */
#include "sound/SoundSettings.h"

#include "engine/core/Math.h"
#include "engine/core/PreferenceStore.h"

namespace vantor::SoundSettings {
namespace {

constexpr float ON_THRESHOLD = 0.5f;

float Read(std::string_view key) {
    return Prefs().GetFloat(key, 1);
}

}  // namespace

bool IsMusicOn() {
    return Read(MUSIC_KEY) >= ON_THRESHOLD;
}

bool IsSoundOn() {
    return Read(SOUND_KEY) >= ON_THRESHOLD;
}

float SoundVolume() {
    // A stored 0.4 gives 0, 0.7 gives 0.7 and 3 gives 1.
    return IsSoundOn() ? Clamp01(Read(SOUND_KEY)) : 0;
}

}  // namespace vantor::SoundSettings
