/*
 * Keeps the hit points and carries out what follows when they change. TakeDamage lowers them,
 * tells the listeners, then picks one reaction: death, ragdoll or hit animation. Die stops the
 * fighter's line, fall, attack and facing before it throws the ragdoll, and Revive puts the
 * fighter back in play.
 */
#include "battle/fighter/Health.h"

#include <algorithm>

#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/fighter/CombatController.h"
#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/GravityFaller.h"
#include "battle/fighter/RagdollController.h"
#include "battle/line/DrawManager.h"
#include "battle/line/LineFollower.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace vantor {

namespace {

constexpr float HIT_BLEND_TIME = 0.1f;

}  // namespace

void Health::Describe(Fields& fields) {
    fields("_maxHealth", _maxHealth)("_ragdollController", _ragdollController)("_animator", _animator);
    fields("_gravityFaller", _gravityFaller)("_enemyFacer", _enemyFacer)("_combatController", _combatController);
    fields("_lineFollower", _lineFollower)("_animEventReceiver", _animEventReceiver);
    fields("_hitStateName", _hitStateName)("_localDeathImpulse", _localDeathImpulse)("GodMode", GodMode);
    fields("TutorialHPFloor", TutorialHPFloor)("TutorialRagdollOnHit", TutorialRagdollOnHit);
    fields.Check(_maxHealth > 0, "_maxHealth", "must be positive");
}

void Health::OnCreate() {
    // The member initialiser saw only the default maximum; this takes up the value that
    // `_maxHealth` has by now.
    _currentHealth = _maxHealth;
    if (!_gravityFaller) _gravityFaller = Sibling<GravityFaller>();
    if (!_combatController) _combatController = Sibling<CombatController>();
    if (!_lineFollower) _lineFollower = Sibling<LineFollower>();
    if (!_animEventReceiver) _animEventReceiver = Object().GetInChildren<AnimationEventReceiver>();
}

void Health::TakeDamage(float amount) {
    if (_isDead || GodMode) return;
    // The largest of the three wins. With 10 left, 25 damage and a floor of 1, the fighter
    // survives at 1; with a floor of 0 it ends at 0 and dies.
    _currentHealth = std::max({_currentHealth - amount, TutorialHPFloor, 0.0f});
    // Listeners hear of a health of 0 before `OnDied`. The branch below reads the health again, so
    // one that heals here still averts the death.
    OnDamageTaken.Raise(_currentHealth);
    if (_currentHealth <= 0) {
        Die();
    } else if (TutorialRagdollOnHit) {
        ThrowRagdoll();
    } else if (_animator && !_hitStateName.empty()) {
        _animator->CrossFade(_hitStateName, HIT_BLEND_TIME);
    }
}

void Health::Heal(float amount) {
    if (_isDead) return;
    _currentHealth = std::min(_currentHealth + amount, _maxHealth);
    OnDamageTaken.Raise(_currentHealth);
}

void Health::SetMaxHealth(float maxHealth) {
    // The dead flag is untouched, so a dead fighter stays dead until `Revive`.
    if (maxHealth > 0) _currentHealth = _maxHealth = maxHealth;
}

void Health::Revive() {
    if (!_isDead) return;
    // Cleared before the event, so that a listener who asks finds a living fighter.
    _isDead = false;
    _currentHealth = _maxHealth;
    OnDamageTaken.Raise(_currentHealth);
    if (_ragdollController) _ragdollController->DisableRagdoll();
    if (_gravityFaller) _gravityFaller->StopFall();
    if (_enemyFacer) _enemyFacer->Resume();
    if (_lineFollower) _lineFollower->SetEnabled(true);
    Log::Info("[Health] {} revived.", Object().Name());
}

void Health::Die() {
    // Set first, so that damage dealt by a listener or a later step returns early instead of
    // starting a second death.
    _isDead = true;
    OnDied.Raise();
    if (const auto drawing = DrawManager::Instance()) drawing->ClearAllLines();
    if (_lineFollower) _lineFollower->StopImmediate();
    if (_gravityFaller) _gravityFaller->StopFall();
    if (_combatController) _combatController->EndAttack();
    // An unfinished turn is snapped to its heading here, so the rotation that aims the impulse
    // below is the final one.
    if (_enemyFacer) _enemyFacer->Suspend();
    // The animator stops here, so a clip in progress never gets to put its trail out.
    if (_animEventReceiver) _animEventReceiver->DeactivateLimbTrail();
    ThrowRagdoll();
    Log::Info("[Health] {} died.", Object().Name());
}

void Health::ThrowRagdoll() {
    // The impulse is turned from the fighter's space into the world's. At a yaw of 90, facing
    // right, (0, 2, -4) becomes (-4, 2, 0): up and backwards.
    if (_ragdollController) _ragdollController->EnableRagdoll(Object().Rotation() * _localDeathImpulse);
}

}  // namespace vantor
