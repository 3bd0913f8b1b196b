#pragma once

namespace vantor {

/// A fighter's attack state, as the contacts between bones see it.
class ICombatant {
public:
    virtual ~ICombatant() = default;

    /// Of the open hit window, as its clip gave it; 0 when none is open.
    virtual int AttackPriority() const = 0;

    /// The priority times the fighter's multiplier: what decides a clash.
    virtual int EffectivePriority() const = 0;

    /// The game time at which the window opened; the largest float when none is open.
    virtual float AttackStartTime() const = 0;

    virtual float AttackDamage() const = 0;
    virtual bool HasHitThisAttack() const = 0;
    virtual void RegisterHit() = 0;
    virtual void TakeDamage(float amount) = 0;
    virtual bool IsDead() const = 0;
};

}  // namespace vantor
