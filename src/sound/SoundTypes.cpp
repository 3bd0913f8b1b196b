#include "sound/SoundTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterSoundTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
