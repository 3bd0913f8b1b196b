#pragma once

#include <limits>

#include "battle/fighter/ICombatant.h"
#include "engine/core/Component.h"

namespace vantor {

class AnimationEventReceiver;
class Health;

/// Keeps a fighter's hit window, which its clips open and close, and owns the bones below it.
class CombatController final : public Component, public ICombatant {
public:
    void Describe(Fields& fields) override;

    int AttackPriority() const override { return _currentPriority; }
    int EffectivePriority() const override { return _effectivePriority; }
    float AttackStartTime() const override { return _attackStartTime; }
    float AttackDamage() const override { return _attackDamage; }
    bool HasHitThisAttack() const override { return _hasHitThisAttack; }
    void RegisterHit() override { _hasHitThisAttack = true; }

    /// Without a `Health` the damage is only logged, and the fighter never dies.
    void TakeDamage(float amount) override;
    bool IsDead() const override;

    /// Opens a window, with a warning if it has to close another first.
    void BeginAttack(int priority);

    /// Closes the window, with a whoosh if it has hit nothing. Does nothing when none is open.
    void EndAttack();

    void SetAttackDamage(float damage) { _attackDamage = damage; }

    /// Takes over the active bones below `newRoot`; below the fighter itself for none.
    void SetRagdollRoot(Handle<SceneObject> newRoot);

private:
    static constexpr float CLOSED = std::numeric_limits<float>::max();

    void OnCreate() override;
    void OnUpdate() override;

    void LinkBones();
    void Close();

    Handle<SceneObject> _ragdollRoot;
    Handle<Health> _health;
    Handle<AnimationEventReceiver> _animEventReceiver;
    float _attackDamage = 25;
    int _priorityMultiplier = 1;   // 2 or more wins clashes between like attacks
    float _maxAttackDuration = 2;  // game seconds after which a window that its clip left open is closed

    int _currentPriority = 0;
    int _effectivePriority = 0;
    bool _hasHitThisAttack = false;
    float _attackStartTime = CLOSED;
};

}  // namespace vantor
