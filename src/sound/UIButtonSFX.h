#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Makes the button on its object click, when the scene has interface sounds.
class UIButtonSFX final : public Component {
private:
    void OnCreate() override;
};

}  // namespace vantor
