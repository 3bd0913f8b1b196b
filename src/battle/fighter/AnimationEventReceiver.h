#pragma once

#include <span>
#include <string>

#include "engine/animation/IAnimationEventTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vantor {

struct AnimationEvent;

/// Sits beside a fighter's animator, and turns the calls that its clips make by name into events.
class AnimationEventReceiver final : public Component, public IAnimationEventTarget {
public:
    bool CallAnimationEvent(std::string_view name, int value) override;

    /// Why a clip with these events, listed in the order of their times, cannot be an attack: "must call
    /// OnAttackAnimationEnd after OpenHitWindow". An attack opens the hit window, and after the last opening it ends,
    /// which closes the window too. Empty when it can be one.
    static std::string FaultOfAttack(std::span<const AnimationEvent> events);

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
