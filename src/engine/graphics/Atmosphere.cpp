/*
 * Reads render settings from data and, on creation, copies them over the shared current ones.
 */
#include "engine/graphics/Atmosphere.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Material.h"

namespace vantor {

void Atmosphere::Describe(Fields& fields) {
    fields("skybox", _settings.skybox)("shadowColor", _settings.shadowColor)("fog", _settings.fog);
}

void Atmosphere::OnCreate() {
    RenderSettings::Current() = _settings;
    // Comes after the copy, which overwrites the whole current object.
    RenderSettings::Current().UpdateEnvironmentLight();
}

}  // namespace vantor
