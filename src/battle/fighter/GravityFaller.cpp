/*
 * Lowers a fighter by integrating gravity itself instead of leaving it to a rigid body. Each
 * update of a fall first tests a sphere against the ground layer: a touch lands the fighter,
 * otherwise it falls one more step. BeginFall records the starting height, from which both the
 * fall animation and the drop reported on landing are measured.
 */
#include "battle/fighter/GravityFaller.h"

#include <algorithm>

#include "battle/effects/HapticsManager.h"
#include "battle/fighter/MovementBounds.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Gizmos.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace vantor {

namespace {

constexpr float GROUND_RAY_HEIGHT = 2;
constexpr float GROUND_RAY_LENGTH = 10;
constexpr Color GROUND_CHECK_COLOR{1, 1, 0, 1};

}  // namespace

void GravityFaller::Describe(Fields& fields) {
    fields("_groundLayer", _groundLayer)("_groundCheckRadius", _groundCheckRadius);
    fields("_groundCheckOrigin", _groundCheckOrigin)("_movementBounds", _movementBounds);
    fields("_gravity", _gravity)("_maxFallSpeed", _maxFallSpeed)("_animator", _animator);
    fields("_fallStateName", _fallStateName)("_idleStateName", _idleStateName)("_blendTime", _blendTime);
    fields("_minFallHeight", _minFallHeight)("_groundSnapThreshold", _groundSnapThreshold);
}

void GravityFaller::OnCreate() {
    if (!_animator) _animator = Object().GetInChildren<Animator>();
    BeginFall();
}

void GravityFaller::BeginFall() {
    _verticalVelocity = 0;
    _falling = true;
    _fallStartY = Object().Position().y;
}

void GravityFaller::StopFall() {
    _falling = false;
    _verticalVelocity = 0;
    // The flag is cleared as it is read, so the idle state follows only a fall state that was
    // really played. After a short drop the current animation is left alone.
    if (std::exchange(_playingFallAnim, false)) PlayState(_idleStateName);
}

void GravityFaller::SnapToGroundIfNeeded() {
    // The threshold is compared with the world height, not with the distance to the ground below.
    if (Object().Position().y > _groundSnapThreshold) return;
    if (const auto ground = GroundHeight()) SetHeight(*ground);
}

void GravityFaller::OnUpdate() {
    if (!_falling) {
        if (Object().Position().y < 0) SetHeight(0);
    } else if (Physics::CheckSphere(GroundCheckCenter(), _groundCheckRadius, _groundLayer)) {
        Land();
    } else {
        Fall();
    }
}

void GravityFaller::OnDrawGizmos(Gizmos& gizmos) const {
    gizmos.Sphere(GroundCheckCenter(), _groundCheckRadius, GROUND_CHECK_COLOR);
}

void GravityFaller::Fall() {
    // Velocity is negative on the way down, hence the lower limit of minus the maximum speed. With
    // the defaults, 20 / 9.81 gives full speed after about 2 seconds.
    _verticalVelocity = std::max(_verticalVelocity - _gravity * Time::Delta(), -_maxFallSpeed);
    SetHeight(Object().Position().y + _verticalVelocity * Time::Delta());
    if (!_playingFallAnim && _fallStartY - Object().Position().y >= _minFallHeight) {
        _playingFallAnim = true;
        PlayState(_fallStateName);
    }
    if (_movementBounds && Object().Position().y > _movementBounds->MaxY()) {
        SetHeight(_movementBounds->MaxY());
        _verticalVelocity = 0;
    }
    // One step can carry the fighter past the surface: at 20 units per second, a frame of 0.05
    // seconds moves it a whole unit. Coming after the upper bound, this correction has the last
    // word on the height.
    if (const auto ground = GroundHeight(); ground && Object().Position().y < *ground) {
        SetHeight(*ground);
        _verticalVelocity = 0;
    }
}

void GravityFaller::Land() {
    // The drop is taken first, so a handler that moves the fighter cannot change it. The fall is
    // ended before the event is raised, so a handler may begin a new one without having it
    // cancelled here.
    const float drop = _fallStartY - Object().Position().y;
    StopFall();
    OnLanded.Raise(drop);
    if (const auto haptics = HapticsManager::Instance(); haptics && drop >= _minFallHeight) haptics->PlaySoft();
}

void GravityFaller::PlayState(const std::string& state) {
    if (_animator && !state.empty()) _animator->CrossFade(state, _blendTime);
}

void GravityFaller::SetHeight(float y) {
    const Vec3 position = Object().Position();
    Object().SetPosition({position.x, y, position.z});
}

Vec3 GravityFaller::GroundCheckCenter() const {
    return _groundCheckOrigin ? _groundCheckOrigin->Position() : Object().Position();
}

std::optional<float> GravityFaller::GroundHeight() const {
    // Starting 2 units above the fighter lets the ray find ground that it has already sunk into.
    // Of its length of 10, that leaves a reach of 8 units below. The result is empty when nothing
    // is hit.
    const auto hit =
        Physics::Raycast({Object().Position() + UP * GROUND_RAY_HEIGHT, -UP}, GROUND_RAY_LENGTH, _groundLayer);
    return hit ? std::optional(hit->y) : std::nullopt;
}

}  // namespace vantor
