#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "services/local/Journal.h"
#include "services/local/LocalFiles.h"
#include "services/local/ServiceThread.h"

namespace vantor {

/// What the local services share: their settings, the journal, their threads, and the timers that stand in for a
/// network. A service decides everything in timers, on the main thread, and uses its own thread only to call back.
class LocalBackend {
public:
    LocalBackend(LocalSettings settings, ServicePace pace);

    const LocalSettings& Settings() const { return _settings; }
    Journal& GetJournal() { return _journal; }

    /// It lives until `StopThreads`.
    ServiceThread& NewThread();
    void StopThreads() { _threads.clear(); }

    /// Runs the task on the main thread, at the start of the first frame that is `seconds` later on the device's
    /// clock, held or not. Safe on any thread.
    void After(double seconds, std::function<void()> task);

    /// Runs the timers that are due, and gives each thread its turn.
    void RunFrame();

private:
    std::function<void()> TakeDueTimer(double now);

    LocalSettings _settings;
    ServicePace _pace;
    Journal _journal;
    std::mutex _mutex;
    std::multimap<double, std::function<void()>> _timers;
    std::vector<std::unique_ptr<ServiceThread>> _threads;
};

}  // namespace vantor
