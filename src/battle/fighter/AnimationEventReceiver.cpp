#include "battle/fighter/AnimationEventReceiver.h"

namespace vantor {

namespace {

using Receiver = AnimationEventReceiver;

constexpr std::pair<std::string_view, void (Receiver::*)(int)> METHODS_WITH_VALUE[] = {
    {"OpenHitWindow", &Receiver::OpenHitWindow},
    {"ActivateLimbTrail", &Receiver::ActivateLimbTrail},
};

constexpr std::pair<std::string_view, void (Receiver::*)()> PLAIN_METHODS[] = {
    {"CloseHitWindow", &Receiver::CloseHitWindow},
    {"OnAttackAnimationEnd", &Receiver::OnAttackAnimationEnd},
    {"AnimationCompleted", &Receiver::AnimationCompleted},
    {"DeactivateLimbTrail", &Receiver::DeactivateLimbTrail},
    {"EnableSlowMotionOnHit", &Receiver::EnableSlowMotionOnHit},
    {"DisableSlowMotionOnHit", &Receiver::DisableSlowMotionOnHit},
    {"PauseForTutorial", &Receiver::PauseForTutorial},
};

}  // namespace

bool AnimationEventReceiver::CallAnimationEvent(std::string_view name, int value) {
    const auto call = [&](const auto& methods, auto... arguments) {
        for (const auto& [methodName, method] : methods) {
            if (methodName != name) continue;
            (this->*method)(arguments...);
            return true;
        }
        return false;
    };
    return call(METHODS_WITH_VALUE, value) || call(PLAIN_METHODS);
}

}  // namespace vantor
