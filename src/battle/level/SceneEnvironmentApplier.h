#pragma once

#include "battle/level/SceneEnvironmentSettings.h"

namespace vantor::SceneEnvironmentApplier {

/// Pushes a preset into the engine's render settings. Null does nothing.
void Apply(const SceneEnvironmentSettings* settings);

}  // namespace vantor::SceneEnvironmentApplier
