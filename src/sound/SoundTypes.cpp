/*
 * Adds the sound components to the type registry, each under a string equal to its class name.
 */
#include "sound/SoundTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "sound/AudioManager.h"
#include "sound/UIButtonSFX.h"
#include "sound/UISFXController.h"

namespace vantor {

void RegisterSoundTypes(TypeRegistry& types) {
    types.AddComponent<AudioManager>("AudioManager");
    types.AddComponent<UIButtonSFX>("UIButtonSFX");
    types.AddComponent<UISFXController>("UISFXController");
}

}  // namespace vantor
