#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Ease.h"

namespace vantor {

/// One tween, as the system keeps it.
struct TweenState final : Tracked {
    Tracked::Id target;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool started = false;
    bool ended = false;
    std::function<void(float)> step;  // takes the eased share of the way
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool IsActive() const { return !ended && Lookup(target) != nullptr; }
    void Kill();
};

/// Advances the tweens in the order they were made. One made by another's callback starts in the next frame.
class TweenSystem final : public System {
public:
    TweenSystem() : System(Phase::Tweens) {}

    TweenState& Add(const Tracked& target, float duration, std::function<void(float)> step);
    void KillAllOf(const Tracked& target);

private:
    void Run() override;

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace vantor
