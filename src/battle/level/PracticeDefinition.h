/*
 * Declares the practice battles, which differ from each other only in their type and default name.
 */
#pragma once

#include "battle/level/LevelDefinition.h"

namespace vantor {

/// A battle against one dummy, which nobody wins or loses.
struct PracticeDefinition : BattleDefinition {
    explicit PracticeDefinition(std::string levelName);

    void Describe(Fields& fields) override;

    // The values follow the declaration order of `EnemySpawnEntry`. The two left out stay 0, so
    // the dummy has no health or damage override.
    EnemySpawnEntry Dummy() const { return {EnemyPrefab, EnemyDisplayName, EnemySpawnPointName, DifficultyOverride}; }

    const Template* EnemyPrefab = nullptr;
    std::string EnemySpawnPointName = "SpawnRight";
    const DifficultySettings* DifficultyOverride = nullptr;
};

struct TutorialLevelDefinition final : PracticeDefinition {
    TutorialLevelDefinition() : PracticeDefinition("Tutorial") {}
};

struct TrainingRoomLevelDefinition final : PracticeDefinition {
    TrainingRoomLevelDefinition() : PracticeDefinition("Training Room") {}
};

}  // namespace vantor
