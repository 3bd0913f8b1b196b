#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/RenderSettings.h"

namespace vantor {

/// The render settings that a scene starts with. They replace the current ones when it is created:
///
///     "Atmosphere": { "skybox": "skies/Day", "shadowColor": "#3A2F7A",
///                     "fog": { "enabled": true, "color": "#E4F6FF", "start": 15, "end": 90 } }
class Atmosphere final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    RenderSettings _settings;
};

}  // namespace vantor
