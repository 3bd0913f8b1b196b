/*
 * Enters the battle's assets and components in the registry, each under a string that files can
 * name it by. `GameTypes` calls `RegisterBattleTypes`, which fills the assets first and the
 * components second. Nothing is created here and no state is kept; the registry passed in is the
 * whole result. The types of a duel are listed here directly and again in `RegisterDuelTypes`, so
 * a change to one of those entries concerns both lists.
 */
#include "battle/BattleTypes.h"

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
#include "battle/enemy/CombatantSpacing.h"
#include "battle/enemy/DifficultySettings.h"
#include "battle/enemy/EnemyAI.h"
#include "battle/enemy/EnemyLineRecording.h"
#include "battle/enemy/EnemyRecordedLineSelector.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/CombatantActivator.h"
#include "battle/fighter/CombatantBody.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/GravityFaller.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/MovementBounds.h"
#include "battle/fighter/PlayerFacer.h"
#include "battle/fighter/RagdollBone.h"
#include "battle/fighter/RagdollBoneHitDetector.h"
#include "battle/fighter/RagdollController.h"
#include "battle/level/HeightFogZone.h"
#include "battle/level/LevelDefinition.h"
#include "battle/level/LevelManager.h"
#include "battle/level/MainMenuEnvironmentSO.h"
#include "battle/level/PracticeDefinition.h"
#include "battle/level/SpawnPointRegistry.h"
#include "battle/level/VerticalFogEffect.h"
#include "battle/level/WorldDefinition.h"
#include "battle/line/AttackTable.h"
#include "battle/line/DrawManager.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/Line.h"
#include "battle/line/LineFollower.h"
#include "engine/assets/TypeRegistry.h"

namespace vantor {
namespace {

// The first string repeats the C++ name of the type. The compiler does not compare the two, so
// renaming a class leaves its string as it was, and a typing error in a string still compiles.
// Entries are sorted by name.
void RegisterAssets(TypeRegistry& types) {
    // Registered by its name alone, unlike the assets below, which pass two more strings.
    types.AddAsset<AttackTable>("AttackTable");
    types.AddAsset<DifficultySettings>("DifficultySettings", "Enemy AI/Difficulty Settings", "DifficultySettings");
    // The last string need not match the type: here it is "LineRecording" for
    // `EnemyLineRecording`.
    types.AddAsset<EnemyLineRecording>("EnemyLineRecording", "Enemy AI/Line Recording", "LineRecording");
    types.AddAsset<LevelDefinition>("LevelDefinition", "Level System/Level Definition", "Level_01");
    types.AddAsset<MainMenuEnvironmentSO>("MainMenuEnvironmentSO", "Level System/Main Menu Environment",
                                          "MainMenuEnvironment");
    // Registered in its own right beside `LevelDefinition`, as is the tutorial's level, so that a
    // file can name the exact type it means.
    types.AddAsset<TrainingRoomLevelDefinition>("TrainingRoomLevelDefinition", "Level System/Training Room Level",
                                                "TrainingRoomLevel");
    types.AddAsset<TutorialLevelDefinition>("TutorialLevelDefinition", "Level System/Tutorial Level", "TutorialLevel");
    types.AddAsset<WorldDefinition>("WorldDefinition", "Level System/World Definition", "World_01");
}

// Same rule for the strings as with the assets. The order is that of plain character codes, in
// which capitals come before small letters; a new entry keeps the list easy to compare with the
// includes when it follows this.
void RegisterComponents(TypeRegistry& types) {
    types.AddComponent<AnimationEventReceiver>("AnimationEventReceiver");
    // The effect templates copied by `SpawnEffect` carry this component to remove themselves, so
    // it has to be known wherever they are loaded.
    types.AddComponent<AutoDestroy>("AutoDestroy");
    // A singleton is registered like any other component. Which object becomes the instance is
    // settled later, in its `OnCreate`.
    types.AddComponent<CameraShakeController>("CameraShakeController");
    types.AddComponent<CameraTargetGroupController>("CameraTargetGroupController");
    types.AddComponent<CombatController>("CombatController");
    // Follows `CombatController` because "C" sorts before "a".
    types.AddComponent<CombatantActivator>("CombatantActivator");
    types.AddComponent<CombatantBody>("CombatantBody");
    types.AddComponent<CombatantSpacing>("CombatantSpacing");
    types.AddComponent<DrawManager>("DrawManager");
    types.AddComponent<EnemyAI>("EnemyAI");
    types.AddComponent<EnemyFacer>("EnemyFacer");
    types.AddComponent<EnemyRecordedLineSelector>("EnemyRecordedLineSelector");
    types.AddComponent<FaceCamera>("FaceCamera");
    types.AddComponent<FinalBlowCinematicController>("FinalBlowCinematicController");
    types.AddComponent<GravityFaller>("GravityFaller");
    types.AddComponent<HapticsManager>("HapticsManager");
    types.AddComponent<Health>("Health");
    types.AddComponent<HeightFogZone>("HeightFogZone");
    types.AddComponent<HumanoidAnchorProvider>("HumanoidAnchorProvider");
    types.AddComponent<ImpactEffectController>("ImpactEffectController");
    types.AddComponent<LandingEffectController>("LandingEffectController");
    types.AddComponent<LandingSFXController>("LandingSFXController");
    types.AddComponent<LevelManager>("LevelManager");
    types.AddComponent<LimbTrailController>("LimbTrailController");
    types.AddComponent<Line>("Line");
    types.AddComponent<LineFollower>("LineFollower");
    types.AddComponent<MovementBounds>("MovementBounds");
    types.AddComponent<PlayerFacer>("PlayerFacer");
    types.AddComponent<RagdollBone>("RagdollBone");
    types.AddComponent<RagdollBoneHitDetector>("RagdollBoneHitDetector");
    types.AddComponent<RagdollController>("RagdollController");
    types.AddComponent<SFXController>("SFXController");
    types.AddComponent<SlowMotionController>("SlowMotionController");
    types.AddComponent<SlowMotionListener>("SlowMotionListener");
    types.AddComponent<SpawnPointRegistry>("SpawnPointRegistry");
    types.AddComponent<VerticalFogEffect>("VerticalFogEffect");
}

}  // namespace

// The one entry point; the two halves above are private to this file. Neither reads back what the
// other has added.
void RegisterBattleTypes(TypeRegistry& types) {
    RegisterAssets(types);
    RegisterComponents(types);
}

}  // namespace vantor
