/*
 * Places the main camera so that a group of spheres stays in view. When the system runs, it hands
 * that camera to each enabled rig; Drive takes a fixed view direction from the follow offset, lets
 * Track ease the centre and distance towards the sibling group, and then sets the pose. The centre
 * and distance persist between frames, and until a group has first been measured the camera is
 * left alone.
 */
#include "engine/camera/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/ActiveList.h"
#include "engine/core/AppState.h"
#include "engine/core/Time.h"

namespace vantor {

class CameraRigSystem final : public System {
public:
    CameraRigSystem() : System(Phase::CameraRig) {}

    void Run() override {
        if (const auto camera = Camera::Main()) rigs.ForEach([&](CameraFollow& rig) { rig.Drive(*camera); });
    }

    ActiveList<CameraFollow> rigs;
};

namespace {

// However much the damping lags, this much of each member's radius stays on the screen.
constexpr float GUARANTEED_RADIUS = 0.85f;

// The share of the remaining gap to close this frame. The exponential makes the easing independent
// of the frame rate: 0.1 s at a damping of 0.5 closes 1 - e^-0.2, about 18%. Zero damping jumps.
float DampingStep(float seconds) {
    return seconds > 0 ? 1 - std::exp(-Time::RealDelta() / seconds) : 1;
}

// The middle of the box around the spheres, not their average; there must be at least one. Spheres
// at x = 0 with radius 1 and x = 10 with radius 3 span -1 to 13, which gives 6.
Vec3 CenterOf(std::span<const TargetGroup::Sphere> spheres) {
    Vec3 low = spheres.front().center;
    Vec3 high = low;
    for (const auto& [center, radius] : spheres) {
        low = glm::min(low, center - radius);
        high = glm::max(high, center + radius);
    }
    return (low + high) * 0.5f;
}

}  // namespace

void CameraFollow::Describe(Fields& fields) {
    fields("followOffset", _followOffset)("aimOffset", _aimOffset)("framing", _framing);
    fields.InRange("screenY", _screenY, 0.1f, 0.9f)("damping", _damping)("closingDamping", _closingDamping);
    fields.Check(_framing.x > 0 && _framing.y > 0, "framing", "must be positive");
}

void CameraFollow::OnEnable() {
    AppState<CameraRigSystem>().rigs.Add(*this);
}

void CameraFollow::OnDisable() {
    AppState<CameraRigSystem>().rigs.Remove(*this);
}

void CameraFollow::Drive(Camera& camera) {
    const Quat view = LookRotation(-_followOffset);
    const Vec2 halfExtents = camera.HalfExtents();
    if (auto* group = Sibling<TargetGroup>()) Track(group->Measure(), view, halfExtents);
    if (!_hasPose) return;

    // Sliding the camera in its own plane puts the group at its place on the screen and leaves the horizon level.
    const auto* impulses = Sibling<ImpulseSource>();
    // In screen heights: a _screenY of 0.6 raises the camera by a tenth of the screen, so the
    // group appears that much lower.
    const Vec2 slide = Vec2(0, _screenY - 0.5f) + (impulses ? impulses->Displacement() : Vec2(0));
    const float screenHeight = 2 * halfExtents.y * _distance;
    camera.Object().SetPosition(_center + _aimOffset + view * Vec3(slide * screenHeight, -_distance));
    camera.Object().SetRotation(view);
}

void CameraFollow::Track(Spheres spheres, Quat view, Vec2 halfExtents) {
    if (spheres.empty()) return;
    // Off the middle, the nearer edge sets the limit: a _screenY of 0.6 leaves 0.8 of the half
    // height.
    const Vec2 room = halfExtents * Vec2(1, 1 - 2 * std::abs(_screenY - 0.5f));

    _center = Lerp(_center, CenterOf(spheres), _hasPose ? DampingStep(_damping) : 1);
    // The length of the follow offset is the closest distance aimed for.
    const float wanted = std::max(DistanceToFit(spheres, view, room * _framing, 1), glm::length(_followOffset));
    _distance = Lerp(_distance, wanted, _hasPose ? DampingStep(wanted > _distance ? _damping : _closingDamping) : 1);
    _hasPose = true;

    // A new subject is eased into view; from then on it is held there.
    const float least = DistanceToFit(spheres, view, room, GUARANTEED_RADIUS);
    const int composition = Sibling<TargetGroup>()->Composition();
    if (_distance >= least) _settledComposition = composition;
    // Applied only once the easing has reached the least distance for this composition; a changed
    // one lifts the limit until then, which avoids a jump.
    if (_settledComposition == composition) _distance = std::max(_distance, least);
}

// The smallest distance from _center at which the spheres fit. A sphere 3 to the side with radius
// 1 needs a depth of 4 / 0.5 = 8 at a half extent of 0.5; lying 2 beyond the centre, it needs a
// distance of only 6. Track must update _center first.
float CameraFollow::DistanceToFit(Spheres spheres, Quat view, Vec2 halfExtents, float radiusScale) const {
    float distance = 0;
    for (const auto& [center, radius] : spheres) {
        const Vec3 local = glm::conjugate(view) * (center - _center);
        const Vec2 depths = (glm::abs(Vec2(local)) + radius * radiusScale) / halfExtents;
        distance = std::max(distance, std::max(depths.x, depths.y) - local.z);
    }
    return distance;
}

}  // namespace vantor
