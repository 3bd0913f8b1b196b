#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace vantor {

class AnimationEventReceiver;
class Animator;
class CombatantActivator;
class CombatantSpacing;
class EnemyAI;
class Health;
struct TutorialStepSO;

/// The enemy for the length of the lesson: frozen, unable to die, and posed for each step. Whatever it lacks is
/// skipped.
class TutorialDummy final : public Tracked {
public:
    void Take(Handle<Health> enemyHealth, Handle<EnemyAI> enemyAI);

    /// Makes it mortal again. It stays frozen until the level replaces it.
    void Release();

    /// Puts it on `mark` as the step wants it, and forgets earlier hits.
    void Pose(const TutorialStepSO& step, Handle<SceneObject> mark);

    void SetAnimationSpeed(float speed) const;
    bool WasHit() const { return _enemyHitRegistered; }

    /// Its clip has come to the pose that it is to hold.
    Event<> OnPauseReached;

private:
    Handle<Health> _enemyHealth;
    Handle<SceneObject> _enemyTransform;
    Handle<CombatantActivator> _enemyActivator;
    Handle<CombatantSpacing> _enemySpacing;
    Handle<Animator> _enemyAnimator;
    Handle<AnimationEventReceiver> _enemyEvents;
    bool _enemyHitRegistered = false;
};

}  // namespace vantor
