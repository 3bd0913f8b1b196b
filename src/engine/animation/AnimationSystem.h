#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/System.h"

namespace vantor {

class Animator;

/// Plays every enabled `Animator` on game time, in the order in which they were enabled.
class AnimationSystem final : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Add(Animator& animator) { _animators.Add(animator); }
    void Remove(Animator& animator) { _animators.Remove(animator); }

    void Run() override;

private:
    ActiveList<Animator> _animators;
};

}  // namespace vantor
