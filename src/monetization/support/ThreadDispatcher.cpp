/*
 * Carries actions from any thread to the one that calls `Tick`, through a locked queue kept in the
 * app's state. `Tick` drains the queue, and each action runs inside a guard that turns whatever it
 * throws into a report.
 */
#include "monetization/support/ThreadDispatcher.h"

#include <stdexcept>

#include "engine/core/AppState.h"
#include "engine/core/Guard.h"
#include "monetization/support/Message.h"
#include "services/AppMetrics.h"

namespace vantor {

namespace {

struct DispatcherState {
    CustomDispatcher dispatcher;
};

void Report(const std::exception& exception) {
    Message::LogException(Tag::Dispatcher, exception);
    if (auto* metrics = FindService<IAppMetrics>()) metrics->ReportUnhandledException(exception);
}

void RunAndReport(const std::function<void()>& action) {
    try {
        action();
    } catch (const AssetError&) {
        ReportCurrentException("ThreadDispatcher");
    } catch (const std::exception& exception) {
        Report(exception);
    } catch (...) {
        Report(std::runtime_error("unknown exception"));
    }
}

}  // namespace

void CustomDispatcher::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    adEventsQueue.push(std::move(action));
    adEventsQueueEmpty = false;
}

void CustomDispatcher::Tick() {
    // Read without the lock: an action whose enqueueing has not yet set the flag waits for the
    // next tick.
    if (adEventsQueueEmpty) return;

    // Held while the actions run, so other threads wait in `Enqueue` until the queue is drained.
    // An action may itself enqueue, because the mutex is recursive.
    const std::lock_guard lock(_mutex);
    while (!adEventsQueue.empty()) {
        const std::function<void()> action = std::move(adEventsQueue.front());
        adEventsQueue.pop();
        if (action) RunAndReport(action);
    }
    // Set under the lock, so that no action can slip in between the last check of the queue and
    // this line and be left behind.
    adEventsQueueEmpty = true;
}

void ThreadDispatcher::Enqueue(std::function<void()> action) {
    AppState<DispatcherState>().dispatcher.Enqueue(std::move(action));
}

ITickable& ThreadDispatcher::GetTickable() {
    return AppState<DispatcherState>().dispatcher;
}

}  // namespace vantor
