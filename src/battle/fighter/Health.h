#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vantor {

class AnimationEventReceiver;
class Animator;
class CombatController;
class EnemyFacer;
class GravityFaller;
class LineFollower;
class RagdollController;

class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual void TakeDamage(float amount) = 0;
};

/// A fighter's hit points, and the owner of its death and revival. Every reference is optional.
class Health final : public Component, public IDamageable {
public:
    void Describe(Fields& fields) override;

    float MaxHealth() const { return _maxHealth; }
    float CurrentHealth() const { return _currentHealth; }
    bool IsDead() const { return _isDead; }

    /// Plays the hit reaction, or at zero stops the fighter and throws its ragdoll. The dead take no damage.
    void TakeDamage(float amount) override;

    /// Up to the maximum, and not for the dead.
    void Heal(float amount);

    /// Also refills, raising nothing. Ignored unless positive.
    void SetMaxHealth(float maxHealth);

    /// Brings a dead fighter back at full health; does nothing for a living one.
    void Revive();

    /// Raised with the health that is left, after a hit, a healing or a revival.
    Event<float> OnDamageTaken;
    Event<> OnDied;

    bool GodMode = false;               // ignores damage
    float TutorialHPFloor = 0;          // health never drops below it
    bool TutorialRagdollOnHit = false;  // a hit that is survived throws the ragdoll too

private:
    void OnCreate() override;

    void Die();
    void ThrowRagdoll();

    float _maxHealth = 100;
    Handle<RagdollController> _ragdollController;
    Handle<Animator> _animator;
    Handle<GravityFaller> _gravityFaller;
    Handle<EnemyFacer> _enemyFacer;
    Handle<CombatController> _combatController;
    Handle<LineFollower> _lineFollower;
    Handle<AnimationEventReceiver> _animEventReceiver;
    std::string _hitStateName = "Hit";
    Vec3 _localDeathImpulse{0, 2, -4};  // given to each bone

    float _currentHealth = _maxHealth;
    bool _isDead = false;
};

}  // namespace vantor
