/*
 * Turns a trigger contact between the bones of two fighters into a strike. OnTriggerEnter screens
 * the contact, Beats picks the winner, and Strike uses up the winner's hit, plays the effects and
 * deals the damage. The hit is recorded on the ICombatant, which a fighter's bones share, so a
 * second bone in the same swing adds nothing.
 */
#include "battle/fighter/RagdollBoneHitDetector.h"

#include "battle/effects/ImpactEffectController.h"
#include "battle/fighter/CombatantBody.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/RagdollBone.h"
#include "engine/physics/Collider.h"

namespace vantor {

namespace {

// Priority 3 beats 2 whenever the windows opened. At 2 against 2, a window opened at 4.1 beats one
// opened at 4.3. On a full tie the answer is false both ways round.
bool Beats(const ICombatant& one, const ICombatant& other) {
    if (one.EffectivePriority() != other.EffectivePriority()) {
        return one.EffectivePriority() > other.EffectivePriority();
    }
    return one.AttackStartTime() < other.AttackStartTime();
}

void PlayEffects(const RagdollBone& attackerBone, const RagdollBone& victimBone, float damage) {
    const auto* victim = victimBone.Object().GetInParents<CombatantBody>();
    auto* effects = victim ? victim->Sibling<ImpactEffectController>() : nullptr;
    if (!effects) return;
    const auto* health = victim->Sibling<Health>();
    const bool isKillHit = health && health->CurrentHealth() - damage <= 0;
    const auto* attacker = attackerBone.Object().GetInParents<CombatantBody>();
    const Vec3 contactPoint = (attackerBone.Object().Position() + victimBone.Object().Position()) * 0.5f;
    effects->PlayHitEffect(contactPoint, isKillHit, attacker ? &attacker->Object() : &attackerBone.Object(),
                           &victim->Object());
}

void Strike(const RagdollBone& attackerBone, const RagdollBone& victimBone) {
    ICombatant& attacker = *attackerBone.Owner;
    if (attacker.HasHitThisAttack()) return;
    // Registered before the damage, so that a contact arising while it is handled cannot land the
    // same attack again.
    attacker.RegisterHit();
    // Must precede the damage: the effects predict a kill by subtracting it from the current
    // health, and would otherwise count it twice.
    PlayEffects(attackerBone, victimBone, attacker.AttackDamage());
    victimBone.Owner->TakeDamage(attacker.AttackDamage());
}

}  // namespace

void RagdollBoneHitDetector::OnCreate() {
    _bone = Sibling<RagdollBone>();
    if (auto* collider = Sibling<Collider>()) {
        collider->OnTriggerEnter.Subscribe(this, &RagdollBoneHitDetector::OnTriggerEnter);
    }
}

void RagdollBoneHitDetector::OnTriggerEnter(Collider& other) {
    const auto* otherBone = other.Sibling<RagdollBone>();
    if (!_bone || !otherBone) return;
    const ICombatant* mine = _bone->Owner.Get();
    const ICombatant* theirs = otherBone->Owner.Get();
    // Bones of one fighter share an owner, so their touching each other ends here.
    if (!mine || !theirs || mine == theirs || mine->IsDead() || theirs->IsDead()) return;
    // Two zeros mean that neither side is attacking. One attacker is enough to go on.
    if (mine->EffectivePriority() == 0 && theirs->EffectivePriority() == 0) return;

    if (Beats(*mine, *theirs)) {
        Strike(*_bone, *otherBone);
    } else {
        // On a full tie the other bone strikes. If that bone has a detector too, it sees the sides
        // swapped and lets this one strike back, provided both fighters still live.
        Strike(*otherBone, *_bone);
    }
}

}  // namespace vantor
