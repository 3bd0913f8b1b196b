/*
 * Reads the player's switch once at creation, then gates each pulse on the cached flag, which
 * `SetEnabled` changes together with the saved value.
 */
#include "battle/effects/HapticsManager.h"

#include "engine/core/AppState.h"
#include "engine/core/PreferenceStore.h"

namespace vantor {

void HapticsManager::OnCreate() {
    if (!BecomeInstance()) return;
    Object().KeepAcrossScenes();
    // A missing key reads as 1, so haptics start switched on.
    _enabled = Prefs().GetInt(HAPTICS_KEY, 1) == 1;
}

void HapticsManager::SetEnabled(bool value) {
    _enabled = value;
    Prefs().SetInt(HAPTICS_KEY, value ? 1 : 0);
    Prefs().Save();
}

void HapticsManager::Play(HapticPreset preset) const {
    if (_enabled) Service<IDevice>().PlayHaptic(preset);
}

}  // namespace vantor
