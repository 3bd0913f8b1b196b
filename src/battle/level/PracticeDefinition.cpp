/*
 * Fills in the defaults of a practice battle, a level name from the derived type and one dummy
 * name for both, and describes the dummy's fields after the base's.
 */
#include "battle/level/PracticeDefinition.h"

#include "battle/enemy/DifficultySettings.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

namespace vantor {

PracticeDefinition::PracticeDefinition(std::string levelName) {
    LevelName = std::move(levelName);
    EnemyDisplayName = "Training Dummy";
}

void PracticeDefinition::Describe(Fields& fields) {
    BattleDefinition::Describe(fields);
    fields("EnemyPrefab", EnemyPrefab)("EnemySpawnPointName", EnemySpawnPointName);
    fields("DifficultyOverride", DifficultyOverride);
}

}  // namespace vantor
