/*
 * Builds a path of world points and turns it into at most one pointer event a frame. A caller
 * makes a stroke, then alternates Advance with a step of the game until Advance returns false. The
 * path is projected through the main camera anew on each call, so a moving camera shifts the
 * finger on the screen.
 */
#include "playtest/FingerStroke.h"

#include "battle/fighter/PlayerFacer.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "tutorial/TutorialHandPointer.h"

namespace vantor {
namespace {

constexpr float TRACING_SPEED = 5;  // world units a second

}  // namespace

std::optional<FingerStroke> FingerStroke::From(std::string_view limb, std::span<const Vec2> offsets, float seconds) {
    const auto anchor = FindLimb(limb);
    if (!anchor) return std::nullopt;

    // The game draws on the plane through the player that faces the camera.
    const SceneObject& camera = Camera::Main()->Object();
    const Plane plane = Plane::Through(PlayerFacer::Instance()->Object().Position(), -camera.Forward());
    // Moves the limb along the camera's ray onto the plane, so that it keeps its place on the
    // screen; if the ray misses, the limb's own position serves.
    const Vec3 start = plane.Intersect({camera.Position(), Normalized(*anchor - camera.Position())}).value_or(*anchor);
    std::vector<Vec3> points{start};
    for (const Vec2& offset : offsets) points.push_back(start + camera.Right() * offset.x + camera.Up() * offset.y);
    return FingerStroke(points, seconds);
}

std::optional<FingerStroke> FingerStroke::AfterHand() {
    const auto* hand = World::Current().FindFirst<TutorialHandPointer>();
    if (!hand || hand->ShownStroke().empty()) return std::nullopt;
    return FingerStroke(hand->ShownStroke(), LinePath(hand->ShownStroke()).TotalLength() / TRACING_SPEED);
}

std::optional<Vec3> FingerStroke::FindLimb(std::string_view limb) {
    const auto player = PlayerFacer::Instance();
    if (!player || !player->IsActiveAndEnabled() || !Camera::Main()) return std::nullopt;
    const auto* anchors = player->Sibling<HumanoidAnchorProvider>();
    return anchors ? anchors->FindAnchor(limb) : std::nullopt;
}

bool FingerStroke::Advance(float frameSeconds) {
    if (_stage >= Stage::Arrived || !Camera::Main()) {
        Lift();
        return false;
    }
    const bool comesDown = _stage == Stage::Hovering;
    if (!comesDown) _elapsed += frameSeconds;
    // With 0.5 seconds and frames of 0.25, the calls give 0, 0.5 and 1, and the fourth lifts.
    // Testing for the end first keeps a stroke of zero seconds from dividing by zero.
    const float progress = comesDown ? 0 : _elapsed >= _seconds ? 1 : _elapsed / _seconds;
    _stage = progress < 1 ? Stage::Moving : Stage::Arrived;

    _position = Camera::Main()->WorldToScreenPoint(_path.GetPositionAtDistance(_path.TotalLength() * progress));
    if (_staysOnScreen) _position = glm::clamp(_position, Vec2(0), Screen::Size());
    Pointer::Current().Post({comesDown ? PointerEvent::Kind::Down : PointerEvent::Kind::Move, _position});
    return true;
}

void FingerStroke::Lift() {
    // A finger that never came down, or has lifted already, posts no Up.
    if (_stage == Stage::Moving || _stage == Stage::Arrived)
        Pointer::Current().Post({PointerEvent::Kind::Up, _position});
    _stage = Stage::Lifted;
}

}  // namespace vantor
