/*
 * Advances the active animators by the frame's game time.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace vantor {

void AnimationSystem::Run() {
    _animators.ForEach([](Animator& animator) { animator.Advance(Time::Delta()); });
}

}  // namespace vantor
