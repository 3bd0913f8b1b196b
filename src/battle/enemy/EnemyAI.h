#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/enemy/EnemyLineGenerator.h"
#include "battle/enemy/EnemyPatternSelector.h"
#include "engine/core/Component.h"

namespace vantor {

class Animator;
class EnemyFacer;
class EnemyRecordedLineSelector;
class GravityFaller;
class Health;
class HumanoidAnchorProvider;
class LineFollower;
class Template;

/// Fights as the player does: decides to attack, waits a moment, draws a line from a limb for all to see, and hands it
/// to its follower. A hit cancels an attack that is not yet launched, and staggers the enemy.
///
/// Disabling it stops only new decisions; `ForceStop` ends an attack in preparation.
class EnemyAI final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDifficulty(const DifficultySettings& difficulty);

    /// Attacks that player from now on, and celebrates its death and no other's.
    void SetPlayerReference(Handle<SceneObject> player);

    /// Leaves the victory state, with no cooldown or stagger left.
    void OnPlayerRevived();

    void ForceStop();

    /// From the decision to attack to the end of the run.
    bool IsAttacking() const { return _isAttacking; }

private:
    static constexpr float LONG_AGO = -999;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { CancelDrawing(); }

    bool ShouldAttack() const;
    Routine Attack();
    EnemyPatternSelector::SelectionResult SelectAttack() const;
    std::vector<Vec3> ObtainLine(const EnemyPatternSelector::SelectionResult& selection) const;
    Routine DrawAndLaunch(std::vector<Vec3> points, std::string_view anchorName);
    void Launch(const std::vector<Vec3>& points, std::string_view anchorName);
    void CancelDrawing();

    void WatchPlayerHealth();
    void OnHit();
    void OnPlayerDied();
    Routine Celebrate();

    bool IsDead() const;
    bool IsTravelling() const;
    bool IsFalling() const;
    bool IsPlayerAttacking() const;
    float DistanceToPlayer() const;

    Handle<LineFollower> _lineFollower;
    Handle<SceneObject> _player;
    Handle<Health> _playerHealth;
    Handle<GravityFaller> _gravityFaller;
    Handle<Health> _health;
    Handle<EnemyFacer> _enemyFacer;
    Handle<HumanoidAnchorProvider> _anchorProvider;
    Handle<EnemyRecordedLineSelector> _recordedSelector;  // optional; asked before the generator
    EnemyLineGenerator::Settings _lineSettings;
    const DifficultySettings* _difficulty = nullptr;
    float _minAttackDistance = 1;
    float _maxAttackDistance = 8;
    float _aboveThreshold = 1;  // the player counts as above when it is higher by more than this
    const Template* _linePrefab = nullptr;
    float _lineDrawSpeed = 3;  // world units per second
    float _smoothSamplesPerUnit = 10;
    bool _showDrawnLine = true;
    std::string _victoryStateName = "Victory";
    std::string _idleStateName = "Idle";
    Handle<Animator> _animator;

    std::optional<EnemyPatternSelector> _patternSelector;
    EnemyLineGenerator _lineGenerator{_lineSettings};
    RoutineHandle _preparation;
    Handle<SceneObject> _currentLineGO;
    float _lastAttackTime = LONG_AGO;
    float _staggerEndTime = LONG_AGO;
    bool _isAttacking = false;  // from the decision to the end of the follower's run
    bool _playerDead = false;
};

}  // namespace vantor
