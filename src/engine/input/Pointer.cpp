#include "engine/input/Pointer.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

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
        const PointerEvent event = _queue[i];
        Guarded("input", [&] { Dispatch(event); });
    }
    _queue.clear();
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
