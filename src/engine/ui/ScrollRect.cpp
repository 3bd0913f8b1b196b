/*
 * Moves the content's local position in three ways: under a dragging finger, by wheel steps, and
 * frame by frame in a glide once a drag ends. Drag and wheel begin with `TakeOver`, which ends
 * other movement and fixes the limits that the later steps use. During a drag, `OnDrag` gathers
 * the distance and `OnUpdate` turns it into a velocity, which the glide then uses up.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

constexpr float UNITS_PER_NOTCH = 140;
constexpr float OVERDRAG_RESISTANCE = 0.35f;

// Rates of exponential decay, per second.
constexpr float VELOCITY_TRACKING = 25;
constexpr float FRICTION = 3.5f;
constexpr float OVERRUN_FRICTION = 30;
constexpr float SPRING = 14;

constexpr float RESTING_SPEED = 8;
constexpr float RESTING_DISTANCE = 0.5f;

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    fields.Required("content", _content)("horizontal", _horizontal)("vertical", _vertical);
}

void ScrollRect::Modify(UIPlacement& placement) const {
    UIFrame& frame = placement.frame;
    // Intersects with the clip already there, so a window inside another is cut by both.
    frame.clip = Intersection(frame.clip, frame.toScreen.Bounds(frame.Box()));
}

Vec3 ScrollRect::PositionCentering(const SceneObject& item) const {
    if (!_content) return Vec3(0);
    const Rect limits = Limits();
    const UILayout& layout = UISystem::Current().Layout();
    const UIPlacement* window = layout.Find(&Object());
    const UIPlacement* target = layout.Find(&item);
    const auto center = window && target ? window->rest.ApplyInverse(target->ScreenRect().Center()) : std::nullopt;
    if (!center) return _content->LocalPosition();

    // Adds the item's distance from the middle to the present offset: with the middle at 300, the
    // item at 450 and an offset of -100, the content has to go to -250.
    const Vec2 wanted = Offset() + window->frame.Box().Center() - *center;
    return {glm::clamp(wanted, limits.min, limits.max), _content->LocalPosition().z};
}

void ScrollRect::StopMovement() {
    _velocity = Vec2(0);
    _gliding = false;
}

void ScrollRect::OnUpdate() {
    const float seconds = Time::WallDelta();
    if (!_content || seconds <= 0) return;
    if (_dragging) {
        // Blends the speed of this frame into the old one, with a weight that depends on the
        // frame's length. Frames without movement pull it towards 0, so a finger that rests before
        // it lifts throws nothing.
        _velocity = Lerp(_dragged / seconds, _velocity, std::exp(-VELOCITY_TRACKING * seconds));
        _dragged = Vec2(0);
    } else if (_gliding) {
        Glide(seconds);
    }
}

void ScrollRect::OnPointerDown(const PointerInfo&) {
    // Stops the throw but leaves `_gliding` set, so content beyond its end still springs back.
    _velocity = Vec2(0);
}

bool ScrollRect::OnDragBegin(const PointerInfo&) {
    _dragged = Vec2(0);
    _dragging = TakeOver();
    return _dragging;
}

void ScrollRect::OnDrag(const PointerInfo& pointer) {
    if (!_content) return;
    const Vec2 step = pointer.delta / Canvas::Scale() * Axes();
    const Vec2 before = glm::clamp(Offset(), _limits.min, _limits.max);
    // Undoes the resistance to find where the finger really is, adds the step, and applies it
    // again below. An offset 35 past the end stands for a finger 100 past it; 20 more make 120,
    // shown as 42.
    const Vec2 finger = before + (Offset() - before) / OVERDRAG_RESISTANCE + step;
    const Vec2 inside = glm::clamp(finger, _limits.min, _limits.max);
    SetOffset(inside + (finger - inside) * OVERDRAG_RESISTANCE);
    _dragged += step;
}

void ScrollRect::OnDragEnd() {
    _dragging = false;
    _gliding = true;
}

bool ScrollRect::OnWheel(float notches) {
    if (!TakeOver()) return false;
    SetOffset(glm::clamp(Offset() + Axes() * notches * UNITS_PER_NOTCH, _limits.min, _limits.max));
    return true;
}

bool ScrollRect::TakeOver() {
    if (!_content) return false;
    Tweens::Kill(*_content);
    StopMovement();
    // Comes after the tweens and the glide have been stopped, and stays in force for the whole
    // drag and the glide that follows.
    _limits = Limits();
    return true;
}

void ScrollRect::Glide(float seconds) {
    const Vec2 moved = Offset() + _velocity * seconds;
    const Vec2 inside = glm::clamp(moved, _limits.min, _limits.max);
    // The part beyond the end shrinks exponentially, while the velocity on that axis meets the
    // stronger friction, so the spring soon wins.
    const Vec2 overrun = (moved - inside) * std::exp(-SPRING * seconds);
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        _velocity[axis] *= std::exp(-(overrun[axis] == 0 ? FRICTION : OVERRUN_FRICTION) * seconds);
    }
    _gliding = glm::length(_velocity) > RESTING_SPEED || glm::length(overrun) > RESTING_DISTANCE;
    // At rest the offset lands exactly on the limit instead of keeping a last fraction of overrun.
    SetOffset(_gliding ? inside + overrun : inside);
}

Vec2 ScrollRect::Axes() const {
    return {_horizontal ? 1 : 0, _vertical ? 1 : 0};
}

Vec2 ScrollRect::Offset() const {
    return _content->LocalPosition();
}

void ScrollRect::SetOffset(Vec2 offset) {
    _content->SetLocalPosition({offset, _content->LocalPosition().z});
}

Rect ScrollRect::Limits() const {
    const UILayout& layout = UISystem::Current().Layout();
    const UIPlacement* window = layout.Find(&Object());
    const UIPlacement* content = layout.Find(_content.Get());
    const auto corner = window && content ? window->rest.ApplyInverse(content->rest.origin) : std::nullopt;
    // The present offset is the only one allowed until a range is found, so a locked axis, or
    // content without a placement, is held where it is.
    Rect limits{Offset(), Offset()};
    if (!corner) return limits;

    for (int axis = 0; axis < Vec2::length(); ++axis) {
        if (Axes()[axis] == 0) continue;
        // Content 1000 long in a window of 400 has an excess of 600. If its corner is at -150 with
        // an offset of -150, the offset may run from -600 to 0.
        const float excess = content->frame.size[axis] - window->frame.size[axis];
        // Content that fits stays where the layout put it.
        limits.max[axis] = excess > 0 ? Offset()[axis] - (*corner)[axis] : 0;
        limits.min[axis] = limits.max[axis] - std::max(excess, 0.0f);
    }
    return limits;
}

}  // namespace vantor
