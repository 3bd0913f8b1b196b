/*
 * Lists the preset's fields under the names by which they are described, with the sky, shadow and
 * fog values all optional to none.
 */
#include "battle/level/SceneEnvironmentSettings.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Material.h"

namespace vantor {

void SceneEnvironmentSettings::Describe(Fields& fields) {
    fields("Skybox", Skybox)("RealtimeShadowColor", RealtimeShadowColor);
    fields("FogEnabled", FogEnabled)("FogColor", FogColor)("FogMode", FogMode);
    fields("FogStart", FogStart)("FogEnd", FogEnd)("FogDensity", FogDensity);
}

}  // namespace vantor
