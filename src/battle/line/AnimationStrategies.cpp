/*
 * Starts attack animations with a short cross-fade, through one helper that ignores a missing
 * animator or an empty state name.
 */
#include "battle/line/AnimationStrategies.h"

#include "engine/animation/Animator.h"

namespace vantor {

namespace {

constexpr float BLEND_TIME = 0.1f;

void CrossFade(Animator* animator, std::string_view state) {
    if (animator && !state.empty()) animator->CrossFade(state, BLEND_TIME);
}

}  // namespace

void PatternAnimationStrategy::Play(Animator* animator) const {
    CrossFade(animator, _stateName);
}

void AnchorAnimationStrategy::Play(Animator* animator, std::string_view anchorName) const {
    // The map's transparent `std::less<>` allows a lookup by string view without building a
    // string.
    const auto entry = _anchorToState.find(anchorName);
    if (entry != _anchorToState.end()) CrossFade(animator, entry->second);
}

}  // namespace vantor
