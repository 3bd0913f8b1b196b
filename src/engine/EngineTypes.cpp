/*
 * Makes the engine's asset and component types known to the registry, each under a fixed name.
 * Physics, graphics and UI types come from their own functions, which are called in between on the
 * same registry.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStates.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraProxy.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UITypes.h"

namespace vantor {

void RegisterEngineTypes(TypeRegistry& types) {
    // The name is what a data file gives as its `type`, so changing the string breaks the files
    // that use it, even when the class keeps its name.
    types.AddAsset<AnimationClip>("AnimationClip");
    types.AddAsset<AnimatorStates>("AnimatorStates");
    RegisterPhysicsTypes(types);
    types.AddAsset<Template>("Template");
    types.AddComponent<Animator>("Animator");
    types.AddComponent<AudioSource>("AudioSource");
    types.AddComponent<Camera>("Camera");
    RegisterGraphicsTypes(types);
    RegisterUITypes(types);
    types.AddComponent<TargetGroup>("TargetGroup");
    types.AddComponent<CameraFollow>("CameraFollow");
    types.AddComponent<ImpulseSource>("ImpulseSource");
    types.AddComponent<CameraProxy>("CameraProxy");
}

}  // namespace vantor
