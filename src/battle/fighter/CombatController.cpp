/*
 * Opens and closes a fighter's hit window as its clips raise events, and keeps the priority, start
 * time and hit flag of the current attack. BeginAttack fills this state, and every way of ending
 * an attack resets it through Close. An update closes a window that has stayed open too long.
 * Damage goes on to the Health, if there is one.
 */
#include "battle/fighter/CombatController.h"

#include <algorithm>

#include "battle/effects/SFXController.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/RagdollBone.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vantor {

void CombatController::Describe(Fields& fields) {
    fields("_ragdollRoot", _ragdollRoot)("_health", _health)("_animEventReceiver", _animEventReceiver);
    fields("_attackDamage", _attackDamage)("_priorityMultiplier", _priorityMultiplier);
    fields("_maxAttackDuration", _maxAttackDuration);
}

void CombatController::OnCreate() {
    // A multiplier of 0 or less would leave an open window with no effective priority.
    _priorityMultiplier = std::max(_priorityMultiplier, 1);
    if (!_health) _health = Sibling<Health>();
    LinkBones();
    if (!_animEventReceiver) _animEventReceiver = Object().GetInChildren<AnimationEventReceiver>();
    if (!_animEventReceiver) return;
    _animEventReceiver->OnHitWindowOpened.Subscribe(this, &CombatController::BeginAttack);
    // Closing the window and ending the attack share one handler. When a clip raises both, the
    // second call finds the window closed and returns, so the whoosh plays once.
    _animEventReceiver->OnHitWindowClosed.Subscribe(this, &CombatController::EndAttack);
    _animEventReceiver->OnAttackEnd.Subscribe(this, &CombatController::EndAttack);
}

void CombatController::OnUpdate() {
    // With a limit of 2, a window opened at 10 is closed on the first update after 12. This goes
    // straight to Close, so a timeout makes no whoosh.
    if (_currentPriority <= 0 || Time::Now() - _attackStartTime <= _maxAttackDuration) return;
    Log::Warning(
        "[CombatController] {} hit window timed out after {}s — force-closing. "
        "Ensure OnAttackAnimationEnd is set on all attack clips.",
        Object().Name(), _maxAttackDuration);
    Close();
}

void CombatController::TakeDamage(float amount) {
    if (_health) {
        _health->TakeDamage(amount);
    } else {
        Log::Info("[CombatController] {} took {} damage.", Object().Name(), amount);
    }
}

bool CombatController::IsDead() const {
    return _health && _health->IsDead();
}

void CombatController::BeginAttack(int priority) {
    if (_currentPriority > 0) {
        Log::Warning(
            "[CombatController] {} BeginAttack while previous window still open (priority {}). "
            "Force-closing stale window.",
            Object().Name(), _currentPriority);
        // The old state has to be cleared before the new attack is written, as Close resets the
        // same fields.
        Close();
    }
    _attackStartTime = Time::Now();
    _hasHitThisAttack = false;
    _currentPriority = priority;
    // Raw priority 3 with a multiplier of 2 gives 6, while `_currentPriority` stays 3.
    _effectivePriority = priority * _priorityMultiplier;
    Log::Info("[CombatController] {} hit window opened. Raw:{} × Multiplier:{} = Effective:{}  t={:.3f}",
              Object().Name(), priority, _priorityMultiplier, _effectivePriority, _attackStartTime);
}

void CombatController::EndAttack() {
    // Tests the start time rather than the priority, so a window opened with priority 0 is still
    // closed, though without a whoosh.
    if (_attackStartTime == CLOSED) return;
    if (_currentPriority > 0 && !_hasHitThisAttack) {
        if (auto* sounds = Sibling<SFXController>()) sounds->PlayWhooshSFX();
    }
    Close();
}

void CombatController::SetRagdollRoot(Handle<SceneObject> newRoot) {
    _ragdollRoot = newRoot;
    LinkBones();
}

void CombatController::LinkBones() {
    // Without a root, the search starts at the fighter's own object. Each bone found gets a
    // pointer back to this controller.
    const auto bones = (_ragdollRoot ? *_ragdollRoot : Object()).GetAllInChildren<RagdollBone>();
    for (RagdollBone* bone : bones) bone->Owner = this;
    Log::Info("[CombatController] {} linked {} bones.", Object().Name(), bones.size());
}

void CombatController::Close() {
    _hasHitThisAttack = false;
    _currentPriority = 0;
    _effectivePriority = 0;
    // CLOSED is the mark that EndAttack compares with exactly, so it must be set whenever no
    // window is open.
    _attackStartTime = CLOSED;
    Log::Info("[CombatController] {} hit window closed.", Object().Name());
}

}  // namespace vantor
