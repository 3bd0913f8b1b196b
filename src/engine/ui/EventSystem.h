#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/ui/PointerHandler.h"

namespace vantor {

/// Hands pointer events to the controls on the canvases: see `IPointerHandler`. A scene needs one, with an
/// `InputModule` beside it (the template "ui/EventSystem"), or its interface takes no input.
///
/// While the app is held, only objects that run while it is held are reached.
class EventSystem final : public Component {
public:
    /// Of the enabled ones, that which has been enabled the longest; empty when there is none.
    static Handle<EventSystem> Current();

    /// True when the event is a press that lands on the interface.
    bool Route(const PointerEvent& event);

private:
    struct Hit {
        Handle<SceneObject> object;
        bool interactable = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    static Hit HitAt(Vec2 pixel);
    bool Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void LetGo();

    Handle<SceneObject> _pressed;
    Handle<IPointerHandler> _dragged;
    Vec2 _pressPosition{0};
    Vec2 _position{0};
};

}  // namespace vantor
