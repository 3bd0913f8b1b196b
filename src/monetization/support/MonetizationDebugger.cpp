/*
 * Draws an invisible button in each interface pass and counts its taps until the object destroys
 * itself.
 */
#include "monetization/support/MonetizationDebugger.h"

#include "engine/core/Screen.h"
#include "engine/ui/Gui.h"
#include "monetization/support/MonetizationConstants.h"

namespace vantor {

namespace {

constexpr float LIFETIME = 10;  // game seconds

}  // namespace

void MonetizationDebugger::OnCreate() {
    // The two corners of the hit area: on a 1000 by 800 screen, (800, 600) and (1000, 800).
    bottomRight = {Screen::Size() * (1.0f - Vec2(width, height)), Screen::Size()};
    Gui::Current().OnPass.Subscribe(this, &MonetizationDebugger::OnGUI);
}

void MonetizationDebugger::OnStart() {
    Start(Expire());
}

void MonetizationDebugger::OnGUI(Gui& gui) {
    // Equality makes the seventh tap alone enable the logs; further taps do nothing.
    if (gui.Button(bottomRight, "Use Logs", transparent) && ++logsCount == REQUIRED_TAPS) {
        MonetizationConstants::EnableLogs();
    }
}

Routine MonetizationDebugger::Expire() {
    co_await Seconds(LIFETIME);
    Object().Destroy();
}

}  // namespace vantor
