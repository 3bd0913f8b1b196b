#pragma once

#include "engine/core/Math.h"

namespace vantor {

/// The pointer as a control sees it, in pixels.
struct PointerInfo {
    Vec2 position{0};
    Vec2 delta{0};  // since the last event of this press
};

/// A component that takes the pointer within its object's rectangle, so that nothing under it does.
///
/// A press goes to every handler of the topmost such object. A drag or the wheel is offered to those and then to the
/// handlers of the objects above it, until one accepts; a press that becomes a drag is let go without a click.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerInfo&) {}
    virtual void OnPointerUp(const PointerInfo&) {}

    /// The press ended on the object on which it began; comes after `OnPointerUp`.
    virtual void OnPointerClick(const PointerInfo&) {}

    virtual bool OnDragBegin(const PointerInfo&) { return false; }
    virtual void OnDrag(const PointerInfo&) {}
    virtual void OnDragEnd() {}

    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace vantor
