/*
 * Holds the enemy still for the lesson and relays two signals from it: a hit, kept as a flag, and
 * the animation's pause event, raised again as OnPauseReached. Take must come first, as it fills
 * the handles that the other methods test before use.
 */
#include "tutorial/TutorialDummy.h"

#include "battle/enemy/CombatantSpacing.h"
#include "battle/enemy/EnemyAI.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "battle/fighter/CombatantActivator.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/RagdollController.h"
#include "engine/animation/Animator.h"
#include "tutorial/TutorialStepSO.h"

namespace vantor {
namespace {

constexpr float POSE_FADE = 0.1f;  // seconds

}  // namespace

void TutorialDummy::Take(Handle<Health> enemyHealth, Handle<EnemyAI> enemyAI) {
    _enemyHealth = enemyHealth;
    if (_enemyHealth) {
        // A floor of 1 is set for the lesson, and Release puts it back to 0.
        _enemyHealth->TutorialHPFloor = 1;
        _enemyHealth->OnDamageTaken.Subscribe(this, [this](float) { _enemyHitRegistered = true; });
    }
    if (!enemyAI) return;

    _enemyTransform = &enemyAI->Object();
    _enemyActivator = enemyAI->Sibling<CombatantActivator>();
    _enemySpacing = enemyAI->Sibling<CombatantSpacing>();
    _enemyAnimator = _enemyTransform->GetInChildren<Animator>();
    _enemyEvents = _enemyTransform->GetInChildren<AnimationEventReceiver>();

    if (_enemyActivator) _enemyActivator->SetActive(false);
    enemyAI->ForceStop();
    if (_enemySpacing) _enemySpacing->SetEnabled(false);
    if (_enemyEvents) _enemyEvents->OnTutorialAnimationPause.Subscribe(this, [this] { OnPauseReached.Raise(); });
}

void TutorialDummy::Release() {
    if (_enemyEvents) _enemyEvents->OnTutorialAnimationPause.Unsubscribe(this);
    if (_enemySpacing) _enemySpacing->SetEnabled(true);
    if (!_enemyHealth) return;
    _enemyHealth->GodMode = false;
    _enemyHealth->TutorialHPFloor = 0;
    _enemyHealth->OnDamageTaken.Unsubscribe(this);
}

void TutorialDummy::Pose(const TutorialStepSO& step, Handle<SceneObject> mark) {
    // The exchange stores this step's setting and returns the previous one, so the ragdoll is
    // switched off only when the step before had it on.
    if (_enemyHealth && std::exchange(_enemyHealth->TutorialRagdollOnHit, step.TriggerRagdollOnHit)) {
        if (auto* ragdoll = _enemyHealth->Sibling<RagdollController>()) ragdoll->DisableRagdoll();
    }
    if (_enemyTransform && mark) _enemyTransform->SetPosition(mark->Position());
    if (_enemyAnimator) {
        // An empty state name leaves the current animation running.
        if (!step.StartingAnimationState.empty()) _enemyAnimator->CrossFade(step.StartingAnimationState, POSE_FADE);
        _enemyAnimator->SetApplyRootMotion(step.ApplyRootMotion);
    }
    // A hit left over from an earlier try would otherwise pass the next hit check at once.
    _enemyHitRegistered = false;
}

void TutorialDummy::SetAnimationSpeed(float speed) const {
    if (_enemyAnimator) _enemyAnimator->SetSpeed(speed);
}

}  // namespace vantor
