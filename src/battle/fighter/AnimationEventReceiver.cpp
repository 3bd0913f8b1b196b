/*
 * Looks up the name that an animation clip calls in two tables and runs the matching method, which
 * raises an event for its subscribers. The same names serve to check whether a clip's events make
 * up a complete attack.
 */
#include "battle/fighter/AnimationEventReceiver.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/AnimationClip.h"

namespace vantor {

namespace {

using Receiver = AnimationEventReceiver;

constexpr std::string_view OPEN_HIT_WINDOW = "OpenHitWindow";
constexpr std::string_view CLOSE_HIT_WINDOW = "CloseHitWindow";
constexpr std::string_view ATTACK_END = "OnAttackAnimationEnd";

// A method that clips are to call needs an entry here or in PLAIN_METHODS; other names are
// answered with false.
constexpr std::pair<std::string_view, void (Receiver::*)(int)> METHODS_WITH_VALUE[] = {
    {OPEN_HIT_WINDOW, &Receiver::OpenHitWindow},
    {"ActivateLimbTrail", &Receiver::ActivateLimbTrail},
};

constexpr std::pair<std::string_view, void (Receiver::*)()> PLAIN_METHODS[] = {
    {CLOSE_HIT_WINDOW, &Receiver::CloseHitWindow},
    {ATTACK_END, &Receiver::OnAttackAnimationEnd},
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
    // The second table is searched only if the first has no match. Its methods take no argument,
    // so `value` is dropped for them.
    return call(METHODS_WITH_VALUE, value) || call(PLAIN_METHODS);
}

std::string AnimationEventReceiver::FaultOfAttack(std::span<const AnimationEvent> events) {
    const auto opening = std::ranges::find(events.rbegin(), events.rend(), OPEN_HIT_WINDOW, &AnimationEvent::call);
    if (opening == events.rend()) return fmt::format("must call {}", OPEN_HIT_WINDOW);
    // The distance from the reverse start is the number of events after the last opening. For
    // open, close, open, end it is 1, which leaves just the end to search. An end that comes
    // before the last opening therefore doesn't count.
    const auto after = events.last(static_cast<std::size_t>(opening - events.rbegin()));
    if (std::ranges::find(after, ATTACK_END, &AnimationEvent::call) == after.end()) {
        return fmt::format("must call {} after {}", ATTACK_END, OPEN_HIT_WINDOW);
    }
    return {};
}

}  // namespace vantor
