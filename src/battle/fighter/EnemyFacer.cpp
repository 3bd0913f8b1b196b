/*
 * Each update compares the target's x with the fighter's own and turns the fighter to one of two
 * yaws, at once or at a limited speed.
 */
#include "battle/fighter/EnemyFacer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {

namespace {

constexpr float RIGHT_YAW = 90;
constexpr float LEFT_YAW = 270;

}  // namespace

void EnemyFacer::Describe(Fields& fields) {
    fields("_target", _target)("_lookMode", _lookMode)("_turnSpeed", _turnSpeed);
}

void EnemyFacer::Suspend() {
    _suspended = true;
    // Before the first update with a target there is no heading to complete, so the object keeps
    // the rotation it has.
    if (_hasHeading) Object().SetRotation(Heading());
}

void EnemyFacer::OnUpdate() {
    if (!_target || _suspended) return;
    _facingRight = _target->Position().x > Object().Position().x;
    _hasHeading = true;
    const bool smooth = _lookMode == LookMode::Smooth;
    // At 720 degrees per second and 60 frames per second a smooth turn advances 12 degrees a
    // frame, so half a circle takes 15 frames.
    Object().SetRotation(smooth ? RotateTowards(Object().Rotation(), Heading(), _turnSpeed * Time::Delta())
                                : Heading());
}

Quat EnemyFacer::Heading() const {
    return AngleAxis(_facingRight ? RIGHT_YAW : LEFT_YAW, UP);
}

}  // namespace vantor
