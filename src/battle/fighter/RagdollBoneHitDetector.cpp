#include "battle/fighter/RagdollBoneHitDetector.h"

#include "battle/fighter/CombatantBody.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/RagdollBone.h"
#include "engine/physics/Collider.h"

namespace vantor {

namespace {

bool Beats(const ICombatant& one, const ICombatant& other) {
    if (one.EffectivePriority() != other.EffectivePriority()) {
        return one.EffectivePriority() > other.EffectivePriority();
    }
    return one.AttackStartTime() < other.AttackStartTime();
}

void Strike(const RagdollBone& attackerBone, const RagdollBone& victimBone) {
    ICombatant& attacker = *attackerBone.Owner;
    if (attacker.HasHitThisAttack()) return;
    attacker.RegisterHit();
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
    if (!mine || !theirs || mine == theirs || mine->IsDead() || theirs->IsDead()) return;
    if (mine->EffectivePriority() == 0 && theirs->EffectivePriority() == 0) return;

    if (Beats(*mine, *theirs)) {
        Strike(*_bone, *otherBone);
    } else {
        Strike(*otherBone, *_bone);
    }
}

}  // namespace vantor
