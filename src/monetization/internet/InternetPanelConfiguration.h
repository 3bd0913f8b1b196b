#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"

namespace vantor {

enum class PanelVisibility {
    ViaCode,     // only when the game asks for it
    UpdateLoop,  // whenever the device is offline
};

class InternetPanelConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("Visibility", Visibility)("PanelPath", PanelPath);
        fields("PauseTimeScale", PauseTimeScale)("MuteAudioListener", MuteAudioListener);
    }

    PanelVisibility Visibility = PanelVisibility::ViaCode;
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    std::string PanelPath;  // of the template with the `InternetPanelObject`
};

}  // namespace vantor
