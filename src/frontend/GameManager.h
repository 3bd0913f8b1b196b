#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Asks for the banner advertisement when its scene starts.
class GameManager final : public Component {
public:
    void TargetFPS(int fps);

    /// Loads the active scene again.
    void RestartGame();

private:
    void OnStart() override;
};

}  // namespace vantor
