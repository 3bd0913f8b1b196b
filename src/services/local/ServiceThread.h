#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vantor {

enum class ServicePace {
    FreeRunning,  // the threads work beside the game, as those of real SDKs do
    Lockstep,     // they work one at a time while the frame waits, so that a run repeats exactly
};

/// The thread on which one local service calls back. Tasks run in the order posted.
class ServiceThread {
public:
    explicit ServiceThread(ServicePace pace);

    /// Lets the running task end, and drops the rest.
    ~ServiceThread();

    /// Safe on any thread.
    void Post(std::function<void()> task);

    /// In lockstep, lets the thread work and returns when it has run out of tasks. Otherwise does nothing.
    void TakeTurn();

private:
    void Work();

    const ServicePace _pace;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _tasks;
    bool _hasTurn = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace vantor
