#include "battle/BattleTypes.h"

#include "battle/DuelTypes.h"
#include "battle/camera/CameraShakeController.h"
#include "battle/camera/CameraTargetGroupController.h"
#include "battle/camera/FinalBlowCinematicController.h"
#include "battle/effects/AutoDestroy.h"
#include "battle/effects/FaceCamera.h"
#include "battle/effects/HapticsManager.h"
#include "battle/effects/ImpactEffectController.h"
#include "battle/effects/LandingEffectController.h"
#include "battle/effects/LandingSFXController.h"
#include "battle/effects/LimbTrailController.h"
#include "battle/effects/SFXController.h"
#include "battle/effects/SlowMotionController.h"
#include "battle/effects/SlowMotionListener.h"
#include "battle/level/HeightFogZone.h"
#include "battle/level/LevelDefinition.h"
#include "battle/level/LevelManager.h"
#include "battle/level/MainMenuEnvironmentSO.h"
#include "battle/level/PracticeDefinition.h"
#include "battle/level/SpawnPointRegistry.h"
#include "battle/level/VerticalFogEffect.h"
#include "battle/level/WorldDefinition.h"
#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterBattleTypes(TypeRegistry& types) {
    RegisterDuelTypes(types);
    types.AddComponent<SFXController>("SFXController");
    types.AddAsset<MainMenuEnvironmentSO>("MainMenuEnvironmentSO", "Level System/Main Menu Environment",
                                          "MainMenuEnvironment");
    types.AddComponent<VerticalFogEffect>("VerticalFogEffect");
    types.AddComponent<HeightFogZone>("HeightFogZone");
    types.AddComponent<CameraTargetGroupController>("CameraTargetGroupController");
    types.AddComponent<CameraShakeController>("CameraShakeController");
    types.AddComponent<FinalBlowCinematicController>("FinalBlowCinematicController");
    types.AddComponent<ImpactEffectController>("ImpactEffectController");
    types.AddComponent<SlowMotionController>("SlowMotionController");
    types.AddComponent<SlowMotionListener>("SlowMotionListener");
    types.AddComponent<HapticsManager>("HapticsManager");
    types.AddComponent<LimbTrailController>("LimbTrailController");
    types.AddComponent<LandingEffectController>("LandingEffectController");
    types.AddComponent<FaceCamera>("FaceCamera");
    types.AddComponent<AutoDestroy>("AutoDestroy");
    types.AddComponent<LevelManager>("LevelManager");
    types.AddComponent<SpawnPointRegistry>("SpawnPointRegistry");
    types.AddAsset<LevelDefinition>("LevelDefinition", "Level System/Level Definition", "Level_01");
    types.AddAsset<WorldDefinition>("WorldDefinition", "Level System/World Definition", "World_01");
    types.AddAsset<TutorialLevelDefinition>("TutorialLevelDefinition", "Level System/Tutorial Level", "TutorialLevel");
    types.AddAsset<TrainingRoomLevelDefinition>("TrainingRoomLevelDefinition", "Level System/Training Room Level",
                                                "TrainingRoomLevel");
    types.AddComponent<LandingSFXController>("LandingSFXController");
}

}  // namespace vantor
