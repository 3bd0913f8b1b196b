/*
 * Keeps delayed tasks ordered by due time and runs them from RunFrame, before the service threads
 * get their turn.
 */
#include "services/local/LocalBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace vantor {

LocalBackend::LocalBackend(LocalSettings settings, ServicePace pace)
    : _settings(std::move(settings)), _pace(pace), _journal(Engine::Current().DataFolder()) {}

ServiceThread& LocalBackend::NewThread() {
    // Held by pointer, so the returned reference survives growth of the vector.
    return *_threads.emplace_back(std::make_unique<ServiceThread>(_pace));
}

void LocalBackend::After(double seconds, std::function<void()> task) {
    const double due = Service<IClock>().Seconds() + seconds;
    const std::lock_guard lock(_mutex);
    _timers.emplace(due, std::move(task));
}

void LocalBackend::RunFrame() {
    const double now = Service<IClock>().Seconds();
    while (const std::function<void()> task = TakeDueTimer(now)) Guarded("a local service", task);
    for (const auto& thread : _threads) thread->TakeTurn();
}

// Removes the earliest due task under the lock but leaves running it to the caller, so a task may
// itself call After without deadlock. An empty function ends the caller's loop.
std::function<void()> LocalBackend::TakeDueTimer(double now) {
    const std::lock_guard lock(_mutex);
    if (_timers.empty() || _timers.begin()->first > now) return {};
    return std::move(_timers.extract(_timers.begin()).mapped());
}

}  // namespace vantor
