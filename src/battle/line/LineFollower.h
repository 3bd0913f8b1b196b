#pragma once

#include <memory>
#include <string_view>

#include "battle/line/AnimationSpeedSynchronizer.h"
#include "battle/line/AttackTable.h"
#include "battle/line/ConstantSpeedTraverser.h"
#include "battle/line/LinePath.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "recognition/LineDirectionAnalyzer.h"
#include "recognition/LinePatternRecognizer.h"

namespace vantor {

class AnimationEventReceiver;
class Animator;
class CombatController;
class EnemyFacer;
class GestureRecorder;
class GravityFaller;
class MovementBounds;
class RagdollController;

/// Turns a launched stroke into an attack of its fighter: names its shape and direction, plays the state mapped to
/// them and, if the mapping says so, carries the fighter along the stroke. The clip itself opens the hit window.
///
/// Every reference is optional; without `_attacks` no stroke has a move. A disabled follower travels nowhere: it cuts a
/// run short, and attacks in place.
class LineFollower final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `path` is replayed from `origin`, and replaces a run in progress. The shape is read from `rawPoints`.
    void Begin(std::unique_ptr<ILinePath> path, Stroke rawPoints, std::string_view anchorName, Vec3 origin);

    /// True while the fighter travels along a path; false during an attack in place.
    bool IsAttacking() const { return _active; }

    /// Ends the run and the hit window and gives facing back, without raising `OnPathCompleted`.
    void StopImmediate();

    void SetMLClassifier(Handle<MLPatternClassifier> classifier);

    /// The run has ended; raised inside `Begin` for an attack in place.
    Event<> OnPathCompleted;

    /// Raised once for each attack, after its animation has been started.
    Event<const PatternRecognitionResult&, LineDirection> OnPatternResolved;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void PlayAnimation(std::string_view state, std::string_view anchorName);
    void StartRun(float clipDuration);
    void FinishRun();
    Vec3 Constrain(Vec3 position) const;
    const AttackTable& Attacks() const;

    void OnAttackEnd();
    void OnLanded();

    void SetRootMotion(bool apply);
    void EndAttack();
    void BeginFall();
    void ResumeFacing();

    Handle<Animator> _animator;
    Handle<RagdollController> _ragdollController;
    Handle<GravityFaller> _gravityFaller;
    Handle<AnimationEventReceiver> _animEventReceiver;
    Handle<CombatController> _combatController;
    Handle<EnemyFacer> _enemyFacer;
    Handle<MLPatternClassifier> _mlClassifier;
    Handle<GestureRecorder> _gestureRecorder;
    Handle<MovementBounds> _movementBounds;
    bool _invertHorizontalDirection = false;
    LayerMask _groundLayer;
    float _groundClearance = 0.05f;
    float _boundaryMargin = 0.1f;  // how far inside the bounds root motion is held
    AnimationSpeedSynchronizer _speedSync;
    const AttackTable* _attacks = nullptr;

    LinePatternRecognizer _recognizer = LinePatternRecognizer::ForAttacks();
    LineDirectionAnalyzer _directionAnalyzer;
    AnchorAnimationStrategy _anchorStrategy;
    std::unique_ptr<ILinePath> _path;
    std::unique_ptr<ILineTraverser> _traverser;
    Vec3 _pathOffset{0};
    float _effectivePathLength = 0;
    bool _active = false;
};

}  // namespace vantor
