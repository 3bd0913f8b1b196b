/*
 * Turns pointer events into calls on the handlers of scene objects. A press picks an object
 * through `HitAt`; moving far enough offers a drag to it and then to its parents, and a drag that
 * is accepted takes the place of the press. `LetGo` ends whichever is under way, and releases,
 * cancels, new presses and disabling all go through it. Objects and handlers are held by handle,
 * since handlers may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

constexpr float DRAG_THRESHOLD = 22;  // canvas units

struct EnabledEventSystems {
    std::vector<Handle<EventSystem>> all;
};

/// Offers something to each running handler of the object, until one returns true. Handlers may change anything.
template <class Offer>
Handle<IPointerHandler> OfferTo(const SceneObject& object, Offer offer) {
    // The list is fetched and measured anew each round, because a handler may add or remove
    // components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* handler = dynamic_cast<IPointerHandler*>(&component);
        bool accepted = false;
        if (handler && component.IsActiveAndEnabled()) Guarded(object.Name(), [&] { accepted = offer(*handler); });
        if (accepted) return handler;
    }
    return nullptr;
}

template <class Offer>
Handle<IPointerHandler> OfferUpwards(const SceneObject* object, Offer offer) {
    for (; object; object = object->Parent()) {
        if (const auto handler = OfferTo(*object, offer)) return handler;
    }
    return nullptr;
}

void Tell(Handle<SceneObject> object, void (IPointerHandler::*hook)(const PointerInfo&), Vec2 position) {
    if (!object) return;
    OfferTo(*object, [&](IPointerHandler& handler) {
        (handler.*hook)({position});
        // Never accepting lets every running handler of the object hear the call.
        return false;
    });
}

bool TakesPointer(const SceneObject& object) {
    const auto* image = object.Get<Image>();
    if (image && image->IsEnabled() && image->BlocksPointer()) return true;
    // This offer calls no hook; it only asks whether a running handler exists.
    return static_cast<bool>(OfferTo(object, [](IPointerHandler&) { return true; }));
}

}  // namespace

Handle<EventSystem> EventSystem::Current() {
    const auto& enabled = AppState<EnabledEventSystems>().all;
    // The one enabled first is in charge; when it is disabled, the next in line takes over.
    return enabled.empty() ? nullptr : enabled.front();
}

bool EventSystem::Route(const PointerEvent& event) {
    switch (event.kind) {
        // Only a press can return true, and it does so even over an object that is not
        // interactable.
        case PointerEvent::Kind::Down: return Press(event.position);
        case PointerEvent::Kind::Move: Move(event.position); break;
        case PointerEvent::Kind::Up: Release(event.position); break;
        case PointerEvent::Kind::Cancel: LetGo(); break;
        case PointerEvent::Kind::Wheel:
            if (const Hit hit = HitAt(event.position); hit.interactable) {
                OfferUpwards(hit.object.Get(), [&](IPointerHandler& handler) { return handler.OnWheel(event.wheel); });
            }
            break;
    }
    return false;
}

void EventSystem::OnEnable() {
    AppState<EnabledEventSystems>().all.emplace_back(this);
}

void EventSystem::OnDisable() {
    // Whoever is pressed or dragged still hears that it is over.
    LetGo();
    std::erase(AppState<EnabledEventSystems>().all, Handle(this));
}

EventSystem::Hit EventSystem::HitAt(Vec2 pixel) {
    const bool held = Engine::Current().IsHeld();
    // Backwards, so that of overlapping nodes the last one wins.
    for (const UILayout::Node& node : std::views::reverse(UISystem::Current().Layout().Nodes())) {
        if (!node.placement.blocksPointer || (held && !node.object->RunsWhileHeld())) continue;
        // A node out of use ends the search too, and so shields what lies beneath it.
        if (node.Contains(pixel) && TakesPointer(*node.object)) return {node.object, node.placement.interactable};
    }
    return {};
}

bool EventSystem::Press(Vec2 position) {
    // A second press without a release between them ends the first.
    LetGo();
    const Hit hit = HitAt(position);
    _pressPosition = _position = position;
    if (hit.interactable) {
        _pressed = hit.object;
        Tell(_pressed, &IPointerHandler::OnPointerDown, position);
    }
    return static_cast<bool>(hit.object);
}

void EventSystem::Move(Vec2 position) {
    // The exchange yields the previous position: from (100, 50) to (110, 50) the movement is (10,
    // 0).
    PointerInfo pointer{position, position - std::exchange(_position, position)};
    // At a scale of 1.5 the threshold is 33 pixels. If nobody accepts the drag, the press stands,
    // the offer is repeated on later moves, and a release can still click.
    if (_pressed && glm::distance(position, _pressPosition) > DRAG_THRESHOLD * Canvas::Scale()) {
        _dragged = OfferUpwards(_pressed.Get(), [&](IPointerHandler& handler) { return handler.OnDragBegin(pointer); });
        // The pressed object is let up without a click, as `Release` will find nothing pressed.
        if (_dragged) Tell(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, position);
    }
    if (_dragged) Guarded("a drag", [&] { _dragged->OnDrag(pointer); });
}

void EventSystem::Release(Vec2 position) {
    // Copied because `LetGo` clears it. The handler hears up before click, and the click comes
    // only if the same object is still under the pointer.
    const Handle<SceneObject> pressed = _pressed;
    _position = position;
    LetGo();
    if (pressed && HitAt(position).object == pressed) Tell(pressed, &IPointerHandler::OnPointerClick, position);
}

void EventSystem::LetGo() {
    // Each handle is cleared before its handler is called, so one that leads back here, by
    // disabling this system for instance, is not told twice.
    Tell(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _position);
    if (const auto dragged = std::exchange(_dragged, nullptr)) Guarded("a drag", [&] { dragged->OnDragEnd(); });
}

}  // namespace vantor
