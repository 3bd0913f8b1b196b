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
    _enemyTransform = enemyAI ? &enemyAI->Object() : nullptr;
    if (_enemyHealth) {
        _enemyHealth->TutorialHPFloor = 1;
        _enemyHealth->OnDamageTaken.Subscribe(this, [this](float) { _enemyHitRegistered = true; });
    }
    if (auto* activator = Part<CombatantActivator>()) activator->SetActive(false);
    if (enemyAI) enemyAI->ForceStop();
    if (auto* spacing = Part<CombatantSpacing>()) spacing->SetEnabled(false);
    if (auto* receiver = Part<AnimationEventReceiver>()) {
        receiver->OnTutorialAnimationPause.Subscribe(this, [this] { OnPauseReached.Raise(); });
    }
}

void TutorialDummy::Release() {
    if (auto* receiver = Part<AnimationEventReceiver>()) receiver->OnTutorialAnimationPause.Unsubscribe(this);
    if (auto* spacing = Part<CombatantSpacing>()) spacing->SetEnabled(true);
    if (!_enemyHealth) return;
    _enemyHealth->GodMode = false;
    _enemyHealth->TutorialHPFloor = 0;
    _enemyHealth->OnDamageTaken.Unsubscribe(this);
}

void TutorialDummy::Pose(const TutorialStepSO& step, Handle<SceneObject> mark) {
    if (_enemyHealth && std::exchange(_enemyHealth->TutorialRagdollOnHit, step.TriggerRagdollOnHit)) {
        if (auto* ragdoll = Part<RagdollController>()) ragdoll->DisableRagdoll();
    }
    if (_enemyTransform && mark) _enemyTransform->SetPosition(mark->Position());
    if (auto* animator = Part<Animator>()) {
        if (!step.StartingAnimationState.empty()) animator->CrossFade(step.StartingAnimationState, POSE_FADE);
        animator->SetApplyRootMotion(step.ApplyRootMotion);
    }
    _enemyHitRegistered = false;
}

void TutorialDummy::SetAnimationSpeed(float speed) const {
    if (auto* animator = Part<Animator>()) animator->SetSpeed(speed);
}

}  // namespace vantor
