#pragma once

#include <vector>

#include "monetization/support/DelayedActionManager.h"

namespace vantor {

/// Delayed actions that count game time, so that a pause holds them. Oldest first; names are ignored.
class [[deprecated("Use PerformantParallelActions instead.")]] ConcurrentActions final : public IDelayedActionService {
public:
    ConcurrentActions() {
        _delayedActions.reserve(INITIAL_CAPACITY);
    }

    void AddAction(std::function<void()> action, float delay, std::string actionName) override;
    void Tick() override;

private:
    static constexpr std::size_t INITIAL_CAPACITY = 8;

    struct Entry {
        std::function<void()> action;
        float delay;  // game seconds still to wait
    };

    std::vector<Entry> _delayedActions;
    bool eventsListEmpty = true;
};

}  // namespace vantor
