#pragma once

#include "battle/level/SceneEnvironmentSettings.h"
#include "engine/assets/Fields.h"

namespace vantor {

/// The main menu's render preset.
class MainMenuEnvironmentSO final : public Asset {
public:
    void Describe(Fields& fields) override { fields("Environment", Environment); }

    SceneEnvironmentSettings Environment;
};

}  // namespace vantor
