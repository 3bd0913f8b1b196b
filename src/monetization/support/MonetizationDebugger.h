#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace vantor {

class Gui;

/// A hidden switch for testers: for ten seconds, enough taps on the bottom right of the screen turn the logs on.
class MonetizationDebugger final : public Component {
public:
    static constexpr int REQUIRED_TAPS = 7;

private:
    static constexpr float width = 0.2f;  // of the hit area, in shares of the screen
    static constexpr float height = 0.25f;
    static constexpr Color transparent = WHITE.WithAlpha(0);

    void OnCreate() override;
    void OnStart() override;
    void OnGUI(Gui& gui);
    Routine Expire();

    Rect bottomRight;
    int logsCount = 0;
};

}  // namespace vantor
