/*
 * After the frame's other movement, measures how far the enemy stands inside its required distance
 * from the player and undoes a share of that overlap along x. The required distance grows with the
 * enemy's place in the queue, which is counted afresh from the live enemies each time. The same
 * overlap decides whether the step back animation plays.
 */
#include "battle/enemy/CombatantSpacing.h"

#include <algorithm>

#include "battle/fighter/GravityFaller.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/MovementBounds.h"
#include "battle/fighter/PlayerFacer.h"
#include "battle/line/LineFollower.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Gizmos.h"
#include "engine/core/Time.h"

namespace vantor {

namespace {

/// The push fades with the overlap and never quite removes it, and at a bound the follower's margin holds it off, so
/// the animation has to end a little early.
constexpr float ARRIVAL_TOLERANCE = 0.15f;

constexpr float GIZMO_HEIGHT = 2;
constexpr Color GIZMO_COLOR{1, 0.3f, 0.3f, 1};

bool IsDead(const SceneObject& fighter) {
    // A fighter without `Health` counts as alive.
    const auto* health = fighter.Get<Health>();
    return health && health->IsDead();
}

}  // namespace

void CombatantSpacing::Describe(Fields& fields) {
    fields("_player", _player)("_lineFollower", _lineFollower)("_gravityFaller", _gravityFaller);
    fields("_animator", _animator)("_minDistance", _minDistance)("_queueDistance", _queueDistance);
    fields("_pushSpeed", _pushSpeed);
    fields("_stepBackStateName", _stepBackStateName)("_idleStateName", _idleStateName)("_blendTime", _blendTime);
}

void CombatantSpacing::OnCreate() {
    if (!_lineFollower) _lineFollower = Sibling<LineFollower>();
    if (!_gravityFaller) _gravityFaller = Sibling<GravityFaller>();
    if (!_animator) _animator = Object().GetInChildren<Animator>();
}

void CombatantSpacing::OnLateUpdate() {
    if ((_gravityFaller && !_gravityFaller->IsGrounded()) || (_lineFollower && _lineFollower->IsAttacking())) return;
    // A death on either side makes the distance 0, which also ends a step back in progress below.
    const bool givesWay = _player && !IsDead(*_player) && !IsDead(Object());
    const float toGo = givesWay ? DistanceToGo() : 0;
    // An overlap of 0.5 at speed 3 and a frame of 0.02 s moves the enemy by 0.5 * 0.06 = 0.03. The
    // clamp keeps a long frame from carrying it past the goal.
    if (toGo != 0) Object().SetPosition(Object().Position() + RIGHT * toGo * Clamp01(_pushSpeed * Time::Delta()));
    SetSteppingBack(std::abs(toGo) > ARRIVAL_TOLERANCE);
}

void CombatantSpacing::OnDrawGizmos(Gizmos& gizmos) const {
    if (!_player) return;
    for (float side : {-_minDistance, _minDistance}) {
        const Vec3 foot = _player->Position() + RIGHT * side;
        gizmos.Line(foot, foot + UP * GIZMO_HEIGHT, GIZMO_COLOR);
    }
}

float CombatantSpacing::DistanceToGo() const {
    const float x = Object().Position().x;
    const float playerX = _player->Position().x;
    // With the defaults and two enemies in front, this is 1.5 + 2 * 1.3 = 4.1.
    const float distance = _minDistance + _queueDistance * static_cast<float>(PlaceInQueue());
    if (std::abs(x - playerX) >= distance) return 0;
    Vec3 goal = RIGHT * (x >= playerX ? playerX + distance : playerX - distance);
    if (const auto* bounds = Sibling<MovementBounds>()) goal = bounds->Clamp(goal);
    return goal.x - x;
}

int CombatantSpacing::PlaceInQueue() const {
    const auto* facer = _player->Get<PlayerFacer>();
    if (!facer) return 0;
    const float own = Object().Position().x - _player->Position().x;
    return static_cast<int>(std::ranges::count_if(facer->LiveEnemies(), [&](Handle<SceneObject> enemy) {
        if (!enemy || enemy.Get() == &Object()) return false;
        const float other = enemy->Position().x - _player->Position().x;
        // An offset of 0 belongs to the right side, matching the choice of goal in `DistanceToGo`.
        return (other >= 0) == (own >= 0) && std::abs(other) <= std::abs(own);
    }));
}

void CombatantSpacing::SetSteppingBack(bool steppingBack) {
    // Returns only when the enemy neither was nor is stepping back. While it is, every frame gets
    // past this, so the step back can still begin once the animator returns to idle.
    if (!std::exchange(_wasSteppingBack, steppingBack) && !steppingBack) return;
    const std::string& from = steppingBack ? _idleStateName : _stepBackStateName;
    const std::string& to = steppingBack ? _stepBackStateName : _idleStateName;
    // Fading only out of the expected state keeps an attack or hit animation from being cut off.
    if (_animator && !to.empty() && _animator->StateName() == from) _animator->CrossFade(to, _blendTime);
}

}  // namespace vantor
