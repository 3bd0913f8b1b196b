#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIDrawList.h"

namespace vantor {

/// Where the layout put one object, and what it hands down to the objects below it.
struct UIPlacement {
    UIFrame frame;  // as it is drawn
    Affine2 rest;   // to the screen without the decorative motions: where the pointer finds it
    Vec2 pivot{0};  // in the frame's units
    bool blocksPointer = true;
    bool interactable = true;

    /// Moves the picture about the pivot, and leaves the place for the pointer alone.
    void Animate(Vec2 offset, float degrees, Vec2 scale) {
        frame.toScreen = frame.toScreen * Affine2::About(pivot, offset, degrees, scale);
    }

    /// The upright rectangle round the object at rest, in pixels.
    Rect ScreenRect() const { return rest.Bounds(frame.Box()); }
};

/// A component that takes part in the layout or the look of its object, which lies below a `Canvas`.
///
/// Interface space is in canvas units, with x to the right and **y down**. An object's rectangle is its parent's unless
/// it has a `RectTransform`. The object's own position, turn about z (clockwise) and scale are applied on top of that,
/// about the pivot, and are free for tweens. Children are painted over their parent, in their order.
///
/// The hooks are called for enabled components, whenever a layout is wanted; they must change nothing in the game.
class UIElement : public Component {
public:
    /// Changes how the object and all below it are shown.
    virtual void Modify(UIPlacement&) const {}

    virtual void Draw(const UIFrame&, UIDrawList&) const {}
};

}  // namespace vantor
