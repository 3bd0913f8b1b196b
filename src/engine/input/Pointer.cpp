#include "engine/input/Pointer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"

namespace vantor {

Pointer::Pointer() : System(Phase::Input) {
    Engine::Current().OnPauseChanged.Subscribe(this, [this](bool paused) {
        if (paused) Post({PointerEvent::Kind::Cancel, _position});
    });
}

Pointer& Pointer::Current() {
    return AppState<Pointer>();
}

void Pointer::Run() {
    // By index and by value: a handler may post.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        const std::optional<PointerEvent> event = OnScreen(_queue[i]);
        if (event) Guarded("input", [&] { Dispatch(*event); });
    }
    _queue.clear();
}

std::optional<PointerEvent> Pointer::OnScreen(PointerEvent event) const {
    using Kind = PointerEvent::Kind;
    if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
        // A release must not be lost, or the press would never end.
        if (event.kind != Kind::Up && event.kind != Kind::Cancel) return std::nullopt;
        event.position = _position;
    }
    // Clamped here rather than when posted: the host sets the screen's size after its events of that frame.
    event.position = glm::clamp(event.position, Vec2(0), Screen::Size());
    return event;
}

void Pointer::Dispatch(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    _position = event.position;
    const bool ends = event.kind == Kind::Up || event.kind == Kind::Cancel || event.kind == Kind::Down;
    if (ends) _touching = event.kind == Kind::Down;
    if (ends && std::exchange(_pressed, false)) OnReleased.Raise();

    const bool taken = _filter && _filter->Filter(event);
    if (event.kind != Kind::Down || taken || Engine::Current().IsHeld()) return;
    _pressed = true;
    OnPressed.Raise();
}

}  // namespace vantor
