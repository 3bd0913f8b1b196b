/*
 * Keeps a list of actions, each with a stopwatch started when it was added, and runs those whose
 * time is up on a tick. Add and GetTickable reach the same list through application state, so
 * actions run only while something ticks that object.
 */
#include "monetization/support/DelayedActionManager.h"

#include <cstdint>

#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "monetization/support/Message.h"

namespace vantor {
namespace {

struct DelayedActionState {
    PerformantParallelActions actionService;
};

}  // namespace

PerformantParallelActions::Stopwatch::Stopwatch() : _start(Service<IClock>().Seconds()) {}

double PerformantParallelActions::Stopwatch::Elapsed() const {
    return Service<IClock>().Seconds() - _start;
}

void PerformantParallelActions::ActionData::Invoke() const {
    const auto milliseconds = static_cast<std::int64_t>(stopwatch.Elapsed() * 1000);
    LogAction(fmt::format("Invoking action '{0}', Elapsed {1} milliseconds", actionName, milliseconds));
    action();
}

void PerformantParallelActions::ActionData::LogAction(const std::string& line) const {
    if (!actionName.empty()) Message::Log(Tag::SDK, line);
}

void PerformantParallelActions::AddAction(std::function<void()> action, float delay, std::string actionName) {
    if (!action) return;
    ActionData entry{std::move(action), delay, std::move(actionName), Stopwatch()};
    // Reads the name from the entry, because the parameter has been moved from by now.
    entry.LogAction(fmt::format("Added action '{0}' to be invoked after {1}s delay", entry.actionName, delay));
    _delayedActions.push_back(std::move(entry));
}

void PerformantParallelActions::Tick() {
    // Going backwards, an erase shifts only entries already visited, and whatever an action adds
    // lands behind the index and waits for the next tick. With three entries, if the last runs and
    // adds one, the newcomer takes index 2 while the loop goes on at 1.
    for (auto i = std::ssize(_delayedActions) - 1; i >= 0; --i) {
        const auto entry = _delayedActions.begin() + i;
        // A delay of zero or less is due on the first tick that visits the entry.
        if (entry->stopwatch.Elapsed() < entry->delay) continue;

        // Out of the list first: the action may throw, or make the list grow.
        const ActionData due = std::move(*entry);
        _delayedActions.erase(entry);
        due.Invoke();
    }
}

void DelayedActionManager::Add(std::function<void()> action, float delay, std::string name) {
    AppState<DelayedActionState>().actionService.AddAction(std::move(action), delay, std::move(name));
}

ITickable& DelayedActionManager::GetTickable() {
    return AppState<DelayedActionState>().actionService;
}

}  // namespace vantor
