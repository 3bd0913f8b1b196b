#pragma once

#include "engine/animation/IAnimationEventTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vantor {

/// Sits beside a fighter's animator, and turns the calls that its clips make by name into events.
class AnimationEventReceiver final : public Component, public IAnimationEventTarget {
public:
    bool CallAnimationEvent(std::string_view name, int value) override;

    void OpenHitWindow(int priority) { OnHitWindowOpened.Raise(priority); }
    void CloseHitWindow() { OnHitWindowClosed.Raise(); }
    void OnAttackAnimationEnd() { OnAttackEnd.Raise(); }
    void AnimationCompleted() { AnimationComplete.Raise(); }

    /// 0 right hand, 1 left hand, 2 right foot, 3 left foot.
    void ActivateLimbTrail(int limb) { OnTrailActivated.Raise(limb); }
    void DeactivateLimbTrail() { OnTrailDeactivated.Raise(); }

    void EnableSlowMotionOnHit() { OnSlowMotionEnabled.Raise(); }
    void DisableSlowMotionOnHit() { OnSlowMotionDisabled.Raise(); }
    void PauseForTutorial() { OnTutorialAnimationPause.Raise(); }

    Event<int> OnHitWindowOpened;
    Event<> OnHitWindowClosed;
    Event<> OnAttackEnd;
    Event<> AnimationComplete;
    Event<int> OnTrailActivated;
    Event<> OnTrailDeactivated;
    Event<> OnSlowMotionEnabled;
    Event<> OnSlowMotionDisabled;
    Event<> OnTutorialAnimationPause;
};

}  // namespace vantor
