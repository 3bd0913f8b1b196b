/*
 * Runs posted tasks one after another on a thread of its own, with one mutex for the queue and
 * flags and one condition variable for both sides. In lockstep, tasks wait until `TakeTurn` grants
 * a turn, and its caller sleeps until the queue has run dry.
 */
#include "services/local/ServiceThread.h"

#include "engine/core/Guard.h"

namespace vantor {

// `_thread` is the last member, so the mutex, queue and flags exist before `Work` starts.
ServiceThread::ServiceThread(ServicePace pace) : _pace(pace), _thread([this] { Work(); }) {}

ServiceThread::~ServiceThread() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void ServiceThread::Post(std::function<void()> task) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
    if (_pace == ServicePace::FreeRunning) _changed.notify_all();
}

void ServiceThread::TakeTurn() {
    if (_pace != ServicePace::Lockstep) return;
    std::unique_lock lock(_mutex);
    // Without this, the thread would find nothing to run, never end its turn, and leave the caller
    // waiting.
    if (_tasks.empty()) return;
    _hasTurn = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_hasTurn; });
}

void ServiceThread::Work() {
    const auto mayRun = [this] { return !_tasks.empty() && (_hasTurn || _pace == ServicePace::FreeRunning); };
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return _stopping || mayRun(); });
        if (_stopping) return;

        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        // A task may post to this same thread, which would deadlock if the lock were still held.
        lock.unlock();
        Guarded("a service's callback", task);
        // Destroys what the task captured outside the lock and before the turn can end.
        task = nullptr;
        lock.lock();

        // Tasks posted by a task belong to the same turn, which ends only once the queue is empty.
        if (_hasTurn && _tasks.empty()) {
            _hasTurn = false;
            _changed.notify_all();
        }
    }
}

}  // namespace vantor
