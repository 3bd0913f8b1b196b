/*
 * Copies a preset into the current render settings, replacing the shadow colour and the whole fog
 * but the sky only if the preset has one.
 */
#include "battle/level/SceneEnvironmentApplier.h"

namespace vantor::SceneEnvironmentApplier {

void Apply(const SceneEnvironmentSettings* settings) {
    if (!settings) return;
    RenderSettings& render = RenderSettings::Current();
    if (settings->Skybox) {
        render.skybox = settings->Skybox;
        // The environment light is updated only after the new sky is in place.
        render.UpdateEnvironmentLight();
    }
    render.shadowColor = settings->RealtimeShadowColor;
    render.fog = {.enabled = settings->FogEnabled,
                  .color = settings->FogColor,
                  .mode = settings->FogMode,
                  .start = settings->FogStart,
                  .end = settings->FogEnd,
                  .density = settings->FogDensity};
}

}  // namespace vantor::SceneEnvironmentApplier
