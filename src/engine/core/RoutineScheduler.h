#pragma once

#include <memory>
#include <vector>

#include "engine/core/RoutineTask.h"

namespace vantor {

/// Owns the started routines and resumes them in the order they were started.
class RoutineScheduler {
public:
    /// Points `handle` at the routine and then runs it to its first wait, so the routine may use that handle at once.
    void Start(const Component& owner, Routine routine, RoutineHandle& handle);

    void StopAll(const Component& owner);

    void RunAfterUpdates() { Run(false); }
    void RunEndOfFrame() { Run(true); }

private:
    void Run(bool endOfFrame);

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

}  // namespace vantor
