/*
 * Binds the data of levels, waves and enemies to named fields, and does nothing else with it. The
 * definitions nest: a wave has its own list of enemies, while a level has both a plain list and a
 * list of waves, with the mode beside them.
 */
#include "battle/level/LevelDefinition.h"

#include "battle/enemy/DifficultySettings.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Sprite.h"

namespace vantor {

void EnemySpawnEntry::Describe(Fields& fields) {
    fields("EnemyPrefab", EnemyPrefab)("EnemyDisplayName", EnemyDisplayName)("SpawnPointName", SpawnPointName);
    fields("DifficultyOverride", DifficultyOverride);
    fields("HealthOverride", HealthOverride)("AttackDamageOverride", AttackDamageOverride);
}

void WaveDefinition::Describe(Fields& fields) {
    fields("WaveName", WaveName)("Enemies", Enemies);
}

void BattleDefinition::Describe(Fields& fields) {
    fields("LevelName", LevelName)("EnvironmentPrefab", EnvironmentPrefab);
    fields("EnemyAvatar", EnemyAvatar)("EnemyDisplayName", EnemyDisplayName);
    fields("OverrideMovementBounds", OverrideMovementBounds);
    fields("PlayerMovementBounds", PlayerMovementBounds)("EnemyMovementBounds", EnemyMovementBounds);
}

void LevelDefinition::Describe(Fields& fields) {
    // The base binds the name, the environment and the movement bounds; without this call a level
    // would lack them.
    BattleDefinition::Describe(fields);
    // `WorldNumber` is the one value here that is bound with limits, 1 and 5.
    fields("LevelNumber", LevelNumber).InRange("WorldNumber", WorldNumber, 1, 5);
    fields("IndicatorType", IndicatorType)("CustomIndicatorIcon", CustomIndicatorIcon);
    fields("Mode", Mode)("Enemies", Enemies)("Waves", Waves);
    fields("CoinReward", CoinReward)("IntroDelay", IntroDelay)("WaveDelay", WaveDelay);
}

}  // namespace vantor
