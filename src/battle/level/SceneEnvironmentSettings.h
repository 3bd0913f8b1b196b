#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/RenderSettings.h"

namespace vantor {

class Fields;

/// A render preset: the sky, shadow tint and distance fog of a world or of the main menu.
struct SceneEnvironmentSettings {
    void Describe(Fields& fields);

    const Material* Skybox = nullptr;  // none keeps the current sky and its light
    Color RealtimeShadowColor = BLACK;
    bool FogEnabled = false;
    Color FogColor{0.5f, 0.5f, 0.5f, 1};
    vantor::FogMode FogMode = vantor::FogMode::Linear;
    float FogStart = 10;  // start and end serve the linear mode
    float FogEnd = 100;
    float FogDensity = 0.01f;  // serves the two exponential modes
};

}  // namespace vantor
