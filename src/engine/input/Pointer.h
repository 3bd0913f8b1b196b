#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace vantor {

/// One change of the finger or the mouse.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind = Kind::Move;
    Vec2 position{0};  // pixels from the top left
    float wheel = 0;   // notches, positive away from the user
};

/// Sees pointer events before the game does: the interface.
class IPointerFilter {
public:
    virtual ~IPointerFilter() = default;

    /// Gets every event. Returning true for a `Down` keeps that whole press from the game.
    virtual bool Filter(const PointerEvent& event) = 0;
};

/// The one finger or mouse. The host posts events as they come, and they are handed out at the start of the next frame.
///
/// Whatever the source, a position off the screen is handed out at the screen's edge. One that is not finite is
/// garbage: such a `Down`, `Move` or `Wheel` is dropped, and an `Up` or `Cancel` ends where the pointer last was.
class Pointer final : public System {
public:
    Pointer();

    static Pointer& Current();

    void Post(const PointerEvent& event) { _queue.push_back(event); }

    /// `filter` must be `Tracked`; it stops filtering when it is destroyed.
    void SetFilter(Handle<IPointerFilter> filter) { _filter = filter; }

    Vec2 Position() const { return _position; }

    /// True during a press that belongs to the game.
    bool IsPressed() const { return _pressed; }

    /// True during any press, also one that the interface took.
    bool IsTouching() const { return _touching; }

    /// A press that the interface did not take begins or ends. A pause ends it too; none begins while the app is held.
    Event<> OnPressed;
    Event<> OnReleased;

private:
    void Run() override;
    void Dispatch(const PointerEvent& event);
    std::optional<PointerEvent> OnScreen(PointerEvent event) const;

    std::vector<PointerEvent> _queue;
    Handle<IPointerFilter> _filter;
    Vec2 _position{0};
    bool _pressed = false;
    bool _touching = false;
};

}  // namespace vantor
