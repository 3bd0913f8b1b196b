#include "engine/EngineTypes.h"

#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"

namespace vantor {

void RegisterEngineTypes(TypeRegistry& types) {
    types.AddAsset<Template>("Template");
    types.AddComponent<AudioSource>("AudioSource");
    types.AddComponent<Camera>("Camera");
}

}  // namespace vantor
