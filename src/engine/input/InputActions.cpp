/*
 * Turns the one pointer's presses into actions that each subscribe as themselves and keep their
 * own state.
 */
#include "engine/input/InputActions.h"

#include <utility>

#include "engine/input/Pointer.h"

namespace vantor {

void PressAction::Enable() {
    Disable();
    Pointer::Current().OnPressed.Subscribe(this, [this] {
        _pressed = true;
        Started.Raise();
    });
    Pointer::Current().OnReleased.Subscribe(this, [this] {
        // The flag is still false for a press that began before enabling, so its release raises
        // nothing.
        if (std::exchange(_pressed, false)) Cancelled.Raise();
    });
}

void PressAction::Disable() {
    _pressed = false;
    Pointer::Current().OnPressed.Unsubscribe(this);
    Pointer::Current().OnReleased.Unsubscribe(this);
}

Vec2 PositionAction::ReadValue() const {
    return _enabled ? Pointer::Current().Position() : Vec2(0);
}

}  // namespace vantor
