#pragma once

#include <functional>
#include <string>
#include <vector>

#include "monetization/support/Tickable.h"

namespace vantor {

class IDelayedActionService : public ITickable {
public:
    virtual void AddAction(std::function<void()> action, float delay, std::string actionName) = 0;
};

/// Runs each action once, when its delay has passed on the device's clock, whatever the time scale. Of those due in
/// one tick the newest runs first. An exception from an action ends that tick, and the action is gone all the same.
class PerformantParallelActions final : public IDelayedActionService {
public:
    PerformantParallelActions() { _delayedActions.reserve(INITIAL_CAPACITY); }

    /// An empty action is ignored. One with a name is logged when added and when run.
    void AddAction(std::function<void()> action, float delay, std::string actionName) override;
    void Tick() override;

private:
    static constexpr std::size_t INITIAL_CAPACITY = 8;

    /// Runs on the device's clock from its creation.
    class Stopwatch {
    public:
        Stopwatch();
        double Elapsed() const;

    private:
        double _start;  // seconds
    };

    struct ActionData {
        void Invoke() const;
        void LogAction(const std::string& line) const;

        std::function<void()> action;
        float delay;  // seconds
        std::string actionName;
        Stopwatch stopwatch;
    };

    std::vector<ActionData> _delayedActions;
};

/// Actions that run later. Main thread only; there is no cancelling.
namespace DelayedActionManager {

void Add(std::function<void()> action, float delay, std::string name = {});
ITickable& GetTickable();

}  // namespace DelayedActionManager

}  // namespace vantor
