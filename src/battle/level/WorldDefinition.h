#pragma once

#include <string>
#include <vector>

#include "battle/level/LevelDefinition.h"
#include "battle/level/SceneEnvironmentSettings.h"

namespace vantor {

class AudioClip;

/// A run of levels with a sky and a tune of its own.
struct WorldDefinition final : Asset {
    void Describe(Fields& fields) override;

    std::string WorldName = "World 1";
    int WorldNumber = 1;  // a label for the designer
    const Sprite* WorldIcon = nullptr;
    const AudioClip* GameplayMusic = nullptr;
    SceneEnvironmentSettings Environment;
    std::vector<const LevelDefinition*> Levels;
};

}  // namespace vantor
