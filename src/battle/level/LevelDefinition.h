#pragma once

#include <string>
#include <vector>

#include "battle/fighter/MovementBounds.h"
#include "engine/assets/Asset.h"

namespace vantor {

class Sprite;
class Template;
class DifficultySettings;

enum class SpawnMode { AllAtOnce, Waves };

/// What a level's dot on the world progress bar shows.
enum class LevelIndicatorType { None, Reward, Boss };

struct EnemySpawnEntry {
    void Describe(Fields& fields);

    const Template* EnemyPrefab = nullptr;   // an entry without one is skipped
    std::string EnemyDisplayName = "Enemy";  // empty for the template's name
    std::string SpawnPointName;
    const DifficultySettings* DifficultyOverride = nullptr;
    float HealthOverride = 0;  // for both, 0 keeps the template's value
    float AttackDamageOverride = 0;
};

struct WaveDefinition {
    void Describe(Fields& fields);

    std::string WaveName = "Wave 1";
    std::vector<EnemySpawnEntry> Enemies;
};

/// What a campaign level, the tutorial and the training room all say: where the fight is, and against whom.
struct BattleDefinition : Asset {
    void Describe(Fields& fields) override;

    std::string LevelName = "Level 1";
    const Template* EnvironmentPrefab = nullptr;
    const Sprite* EnemyAvatar = nullptr;  // this and the name are for the versus screen
    std::string EnemyDisplayName = "Enemy";
    bool OverrideMovementBounds = false;  // whether the next two replace the fighters' own
    LevelBoundsData PlayerMovementBounds{0, 0, 0, 0};
    LevelBoundsData EnemyMovementBounds{0, 0, 0, 0};
};

/// One level of the campaign.
struct LevelDefinition final : BattleDefinition {
    void Describe(Fields& fields) override;

    int LevelNumber = 1;  // both numbers are labels for the designer
    int WorldNumber = 1;
    LevelIndicatorType IndicatorType = LevelIndicatorType::None;
    const Sprite* CustomIndicatorIcon = nullptr;
    SpawnMode Mode = SpawnMode::AllAtOnce;
    std::vector<EnemySpawnEntry> Enemies;  // the mode says which of the two lists is read
    std::vector<WaveDefinition> Waves;
    int CoinReward = 500;
    float IntroDelay = 1.5f;  // seconds; the game does not read it
    float WaveDelay = 2;      // game seconds between a wave's knock-out and the next wave
};

}  // namespace vantor
