#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIElement.h"

namespace vantor {

/// A window on the larger child "content", which it clips to its own rectangle and moves by its local position, along
/// the axes "horizontal" and "vertical". The content glides on after a drag and springs back from beyond its ends.
class ScrollRect final : public UIElement, public IPointerHandler {
public:
    void Describe(Fields& fields) override;
    void Modify(UIPlacement& placement) const override;

    Handle<SceneObject> Content() const { return _content; }

    /// The content's local position at which `item` is as near the middle of the window as the content's ends allow;
    /// its present one while either is not shown.
    Vec3 PositionCentering(const SceneObject& item) const;

    /// Ends a glide, so that a tween can take the content over. A drag or the wheel kills the content's tweens.
    void StopMovement();

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerInfo&) override;
    bool OnDragBegin(const PointerInfo&) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

    bool TakeOver();
    void Glide(float seconds);
    Vec2 Axes() const;
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    /// The offsets at which the content leaves no gap in the window.
    Rect Limits() const;

    Handle<SceneObject> _content;
    bool _horizontal = false;
    bool _vertical = true;

    Rect _limits;
    Vec2 _velocity{0};  // canvas units a second
    Vec2 _dragged{0};   // since the last frame
    bool _dragging = false;
    bool _gliding = false;
};

}  // namespace vantor
