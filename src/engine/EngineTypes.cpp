#include "engine/EngineTypes.h"

#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/ui/UITypes.h"

namespace vantor {

void RegisterEngineTypes(TypeRegistry& types) {
    types.AddAsset<Template>("Template");
    types.AddComponent<AudioSource>("AudioSource");
    types.AddComponent<Camera>("Camera");
    RegisterGraphicsTypes(types);
    RegisterUITypes(types);
}

}  // namespace vantor
