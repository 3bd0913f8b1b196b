#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// While any is enabled, the pointer goes to the immediate-mode GUI and the current `EventSystem` before the game.
class InputModule final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantor
