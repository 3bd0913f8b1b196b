/*
 * Counts each delay down by the game time of the tick and runs what is due.
 */
#include "monetization/support/ConcurrentActions.h"

#include "engine/core/Time.h"

namespace vantor {

void ConcurrentActions::AddAction(std::function<void()> action, float delay, std::string) {
    _delayedActions.push_back({std::move(action), delay});
    eventsListEmpty = false;
}

void ConcurrentActions::Tick() {
    if (eventsListEmpty) return;
    eventsListEmpty = _delayedActions.empty();

    // Entries that an action adds wait for the next tick.
    std::ptrdiff_t index = 0;
    // The index moves only past entries that stay, as erasing shifts the next one into place: if
    // the second of three is due, the third is then found at index 1.
    for (auto unvisited = _delayedActions.size(); unvisited > 0; --unvisited) {
        const auto entry = _delayedActions.begin() + index;
        entry->delay -= Time::Delta();
        if (entry->delay > 0) {
            ++index;
            continue;
        }
        const std::function<void()> action = std::move(entry->action);
        _delayedActions.erase(entry);
        if (action) action();
    }
}

}  // namespace vantor
