#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <queue>

#include "monetization/support/Tickable.h"

namespace vantor {

class IDispatcherService : public ITickable {
public:
    /// Safe on any thread. An empty action is skipped.
    virtual void Enqueue(std::function<void()> action) = 0;
};

/// Runs actions at the next tick, in the order they came. What an action enqueues runs in the same tick; what it
/// throws is logged and reported, and the rest still run.
class CustomDispatcher final : public IDispatcherService {
public:
    void Enqueue(std::function<void()> action) override;
    void Tick() override;

private:
    std::recursive_mutex _mutex;
    std::queue<std::function<void()>> adEventsQueue;
    std::atomic<bool> adEventsQueueEmpty = true;  // spares an idle frame the lock
};

/// The road from any thread to the main one.
namespace ThreadDispatcher {

void Enqueue(std::function<void()> action);
ITickable& GetTickable();

}  // namespace ThreadDispatcher

}  // namespace vantor
