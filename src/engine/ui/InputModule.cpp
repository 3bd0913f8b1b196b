/*
 * Puts a single filter before the game's pointer input and counts the enabled modules; at a count
 * of 0 the filter passes everything on unseen.
 */
#include "engine/ui/InputModule.h"

#include "engine/core/AppState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"

namespace vantor {
namespace {

struct InterfaceFilter final : Tracked, IPointerFilter {
    InterfaceFilter() { Pointer::Current().SetFilter(this); }

    bool Filter(const PointerEvent& event) override {
        if (enabledModules == 0) return false;
        // Called on its own line because `||` would skip it whenever the event system takes the
        // event, and the GUI would miss presses.
        const bool onGui = Gui::Current().Filter(event);
        const auto events = EventSystem::Current();
        return (events && events->Route(event)) || onGui;
    }

    int enabledModules = 0;
};

}  // namespace

void InputModule::OnEnable() {
    ++AppState<InterfaceFilter>().enabledModules;
}

void InputModule::OnDisable() {
    --AppState<InterfaceFilter>().enabledModules;
}

}  // namespace vantor
