/*
 * Registers the part of the battle that two fighters need: enemy behaviour, the fighters' bodies
 * and the drawn lines, without camera, effects or level types. It is a plain list with no state,
 * and it fills the registry that the caller passes in. `GameTypes` does not call it, since
 * `RegisterBattleTypes` already lists the same types itself.
 */
#include "battle/DuelTypes.h"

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
#include "battle/line/DrawManager.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "battle/line/Line.h"
#include "battle/line/LineFollower.h"
#include "engine/assets/TypeRegistry.h"

namespace vantor {

// Every entry here also stands in `RegisterBattleTypes` with the same strings. Neither function
// calls the other, so a type added to the duel has to be entered in both, or the full game will
// lack it.
void RegisterDuelTypes(TypeRegistry& types) {
    // The extra strings match those of the battle's list and have to be changed together with
    // them.
    types.AddAsset<DifficultySettings>("DifficultySettings", "Enemy AI/Difficulty Settings", "DifficultySettings");
    types.AddAsset<EnemyLineRecording>("EnemyLineRecording", "Enemy AI/Line Recording", "LineRecording");
    // Components follow the assets, sorted as in the battle's list.
    types.AddComponent<AnimationEventReceiver>("AnimationEventReceiver");
    types.AddComponent<CombatController>("CombatController");
    types.AddComponent<CombatantActivator>("CombatantActivator");
    types.AddComponent<CombatantBody>("CombatantBody");
    types.AddComponent<CombatantSpacing>("CombatantSpacing");
    types.AddComponent<DrawManager>("DrawManager");
    types.AddComponent<EnemyAI>("EnemyAI");
    types.AddComponent<EnemyFacer>("EnemyFacer");
    types.AddComponent<EnemyRecordedLineSelector>("EnemyRecordedLineSelector");
    types.AddComponent<GravityFaller>("GravityFaller");
    types.AddComponent<Health>("Health");
    types.AddComponent<HumanoidAnchorProvider>("HumanoidAnchorProvider");
    types.AddComponent<Line>("Line");
    types.AddComponent<LineFollower>("LineFollower");
    types.AddComponent<MovementBounds>("MovementBounds");
    types.AddComponent<PlayerFacer>("PlayerFacer");
    types.AddComponent<RagdollBone>("RagdollBone");
    types.AddComponent<RagdollBoneHitDetector>("RagdollBoneHitDetector");
    types.AddComponent<RagdollController>("RagdollController");
}

}  // namespace vantor
