#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace vantor {

/// The press of the finger or the mouse button, as one listener sees it. Silent until enabled.
class PressAction final : public Tracked {
public:
    void Enable();

    /// Forgets a press in progress without raising `Cancelled`.
    void Disable();

    /// True during a press that began while the action was enabled.
    bool IsPressed() const { return _pressed; }

    Event<> Started;
    Event<> Cancelled;

private:
    bool _pressed = false;
};

/// Where the finger or the mouse is, in pixels from the top left. Zero until enabled.
class PositionAction {
public:
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

    Vec2 ReadValue() const;

private:
    bool _enabled = false;
};

}  // namespace vantor
