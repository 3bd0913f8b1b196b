/*
 * Carries an attack from a finished stroke to its end. `Begin` reads shape and direction from the
 * raw points, picks a state from the attack table and plays it, then starts a run along the path
 * or attacks in place. During a run `OnUpdate` moves the fighter until the traverser is finished;
 * in place, the clip's root motion may move it instead. Either way a living fighter is then handed
 * to its gravity faller. Facing is suspended at the start and comes back through the animation
 * events, the landing or `StopImmediate`.
 */
#include "battle/line/LineFollower.h"

#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/GravityFaller.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/MovementBounds.h"
#include "battle/fighter/RagdollController.h"
#include "battle/line/GroundClamp.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "recognition/GestureRecorder.h"
#include "recognition/MLPatternClassifier.h"

namespace vantor {

void LineFollower::Describe(Fields& fields) {
    fields("_animator", _animator)("_ragdollController", _ragdollController)("_gravityFaller", _gravityFaller);
    fields("_animEventReceiver", _animEventReceiver)("_combatController", _combatController);
    fields("_enemyFacer", _enemyFacer)("_invertHorizontalDirection", _invertHorizontalDirection);
    fields("_mlClassifier", _mlClassifier)("_gestureRecorder", _gestureRecorder);
    fields("_groundLayer", _groundLayer)("_groundClearance", _groundClearance);
    fields("_movementBounds", _movementBounds)("_boundaryMargin", _boundaryMargin);
    fields("_minPathLength", _speedSync.MinPathLength)("_maxPathLength", _speedSync.MaxPathLength);
    fields("_minTraversalSpeed", _speedSync.MinTraversalSpeed)("_maxTraversalSpeed", _speedSync.MaxTraversalSpeed);
    fields.Check(_speedSync.MinPathLength <= _speedSync.MaxPathLength, "_maxPathLength", "is below the minimum");
    // Together with the next check this keeps both traversal speeds above zero.
    fields.Check(_speedSync.MinTraversalSpeed > 0, "_minTraversalSpeed", "must be positive");
    fields.Check(_speedSync.MinTraversalSpeed <= _speedSync.MaxTraversalSpeed, "_maxTraversalSpeed",
                 "is below the minimum");
    fields("_attacks", _attacks);
}

void LineFollower::OnCreate() {
    // A classifier named by the template takes precedence over the shared instance; the same goes
    // for the sibling combat controller below.
    if (!_mlClassifier) _mlClassifier = MLPatternClassifier::Instance();
    if (_mlClassifier) {
        _recognizer.SetMLClassifier(_mlClassifier);
        _mlClassifier->WarmUp();
    }
    // The anchor states and the horizontal flag are taken over once, here. Changing `_attacks` or
    // `_invertHorizontalDirection` later does not reach the strategy or the analyzer.
    _anchorStrategy = AnchorAnimationStrategy(Attacks().AnchorStates());
    _directionAnalyzer.InvertHorizontal = _invertHorizontalDirection;

    SetRootMotion(false);
    if (_animator) _animator->SetSpeed(1);
    if (!_combatController) _combatController = Sibling<CombatController>();
    if (_animEventReceiver) {
        _animEventReceiver->OnAttackEnd.Subscribe(this, &LineFollower::OnAttackEnd);
        _animEventReceiver->AnimationComplete.Subscribe(this, &LineFollower::ResumeFacing);
    }
    if (_gravityFaller) _gravityFaller->OnLanded.Subscribe(this, &LineFollower::OnLanded);
}

void LineFollower::Begin(std::unique_ptr<ILinePath> path, Stroke rawPoints, std::string_view anchorName, Vec3 origin) {
    // A fall left over from the last attack would compete with the new one for the fighter's
    // position.
    if (_gravityFaller) _gravityFaller->StopFall();
    if (_enemyFacer) _enemyFacer->Suspend();
    // Cleared before the path is replaced. Otherwise an attack in place would leave the former run
    // active, and `OnUpdate` would step the old traverser over the new path.
    _active = false;
    _path = std::move(path);
    // Shifts the whole path so that its start falls on `origin`. With a start of (2, 1, 0) and an
    // origin of (5, 0, 0) the offset is (3, -1, 0), and the path point (4, 2, 0) is replayed at
    // (7, 1, 0), before `Constrain`.
    _pathOffset = origin - _path->GetPositionAtDistance(0);
    if (_gestureRecorder) _gestureRecorder->RecordGesture(rawPoints);

    const PatternRecognitionResult result = _recognizer.Recognize(rawPoints, anchorName);
    // Without an enemy facer the fighter is taken to face left.
    const LineDirection direction = _directionAnalyzer.Analyze(rawPoints, _enemyFacer && _enemyFacer->FacingRight());
    const auto [state, followPath] = Attacks().Choose(result, direction);
    PlayAnimation(state, result.AnchorName);
    Log::Info("[LineFollower] Pattern:{} Anchor:{} Dir:{} State:{} FollowPath:{}", result.PatternName.value_or("none"),
              result.AnchorName, NameOf(direction), state.empty() ? "default" : state, Format::Bool(followPath));
    OnPatternResolved.Raise(result, direction);

    if (followPath && IsEnabled()) {
        StartRun(Attacks().GetClipDuration(state));
    } else {
        OnPathCompleted.Raise();
        // `PlayAnimation` has switched root motion off; with no path to follow, the clip may now
        // move the fighter itself.
        SetRootMotion(true);
        BeginFall();
    }
}

void LineFollower::StopImmediate() {
    // Stops `OnUpdate` from moving the fighter, but starts no fall, unlike `FinishRun`.
    _active = false;
    EndAttack();
    ResumeFacing();
}

void LineFollower::SetMLClassifier(Handle<MLPatternClassifier> classifier) {
    _mlClassifier = classifier;
    _recognizer.SetMLClassifier(classifier);
    Log::Info("[LineFollower] ML classifier {} on '{}'.", classifier ? "injected" : "cleared", Object().Name());
}

void LineFollower::OnUpdate() {
    if (!_active) return;
    // The step is capped at the effective length, so a long frame cannot carry the fighter past
    // the end of the run.
    const float distance = std::min(_traverser->Step(Time::Delta()), _effectivePathLength);
    Object().SetPosition(Constrain(_path->GetPositionAtDistance(distance) + _pathOffset));
    // Tested after the move, so the fighter reaches the last position before listeners hear that
    // the run has ended.
    if (_traverser->IsFinished()) FinishRun();
}

void LineFollower::OnLateUpdate() {
    // Path runs switch root motion off and are held by `Constrain`; this covers movement that
    // comes from the clip.
    if (!_movementBounds || !_animator || !_animator->AppliesRootMotion()) return;
    const Vec3 position = Object().Position();
    // The margin lies inside both edges: with bounds of -5 and 5 and a margin of 0.1, an x of 6
    // becomes 4.9. The bounds must be wider than twice the margin for the clamp to have a valid
    // range.
    const float x =
        glm::clamp(position.x, _movementBounds->MinX() + _boundaryMargin, _movementBounds->MaxX() - _boundaryMargin);
    if (!Approximately(x, position.x)) Object().SetPosition({x, position.y, position.z});
}

void LineFollower::OnDisable() {
    // While `IsEnabled` still holds, the run is left active instead of being finished.
    if (_active && !IsEnabled()) FinishRun();
}

void LineFollower::PlayAnimation(std::string_view state, std::string_view anchorName) {
    SetRootMotion(false);
    if (_animator) _animator->SetSpeed(1);
    // An empty state means that the table has no move for this stroke, so the limb it started from
    // decides the animation.
    if (state.empty()) {
        _anchorStrategy.Play(_animator.Get(), anchorName);
    } else {
        PatternAnimationStrategy(std::string(state)).Play(_animator.Get());
    }
}

void LineFollower::StartRun(float clipDuration) {
    const auto [speed, length] = _speedSync.Calculate(_path->TotalLength(), clipDuration);
    auto traverser = std::make_unique<ConstantSpeedTraverser>(speed);
    traverser->Initialize(*_path);
    traverser->SetEffectiveLength(length);
    _traverser = std::move(traverser);
    // The same length goes to the traverser and to the cap in `OnUpdate`; the two must agree for
    // the run to finish at its end.
    _effectivePathLength = length;
    _active = true;
}

void LineFollower::FinishRun() {
    // Cleared before the event, so that listeners already see `IsAttacking()` as false.
    _active = false;
    OnPathCompleted.Raise();
    SetRootMotion(true);
    EndAttack();
    BeginFall();
}

Vec3 LineFollower::Constrain(Vec3 position) const {
    // The ground lifts the position first, then the bounds have the last word on it. Depth is
    // dropped, which keeps a run in the plane z = 0.
    position = ClampToGround(position, _groundLayer, _groundClearance);
    if (_movementBounds) position = _movementBounds->Clamp(position);
    return {position.x, position.y, 0};
}

const AttackTable& LineFollower::Attacks() const {
    // The shared empty table spares callers a null check when the template names no attacks.
    static const AttackTable none;
    return _attacks ? *_attacks : none;
}

void LineFollower::OnAttackEnd() {
    SetRootMotion(false);
    EndAttack();
    BeginFall();
    ResumeFacing();
}

void LineFollower::OnLanded() {
    EndAttack();
    if (_ragdollController) _ragdollController->DisableRagdoll();
    ResumeFacing();
}

void LineFollower::SetRootMotion(bool apply) {
    if (_animator) _animator->SetApplyRootMotion(apply);
}

void LineFollower::EndAttack() {
    if (_combatController) _combatController->EndAttack();
}

// A fighter without a `Health` counts as alive and falls.
void LineFollower::BeginFall() {
    // The landing would put a dead fighter's ragdoll back together.
    const auto* health = Sibling<Health>();
    if (_gravityFaller && !(health && health->IsDead())) _gravityFaller->BeginFall();
}

void LineFollower::ResumeFacing() {
    if (_enemyFacer) _enemyFacer->Resume();
}

}  // namespace vantor
