/*
 * Keeps the started routines in a list, polls them from front to back and drops those whose frame
 * is gone.
 */
#include "engine/core/RoutineScheduler.h"

namespace vantor {

void RoutineScheduler::Start(const Component& owner, Routine routine, RoutineHandle& handle) {
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    handle = RoutineHandle(&task);
    task.Resume();
}

void RoutineScheduler::StopAll(const Component& owner) {
    // By index: freeing a frame runs destructors, which may start routines.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->IsOwnedBy(owner)) _tasks[i]->Stop();
    }
}

void RoutineScheduler::Run(bool endOfFrame) {
    // The count is fixed beforehand, so a routine started during this pass is first polled in the
    // next. Spent tasks are erased only after the loop, which keeps the indexes valid.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) _tasks[i]->Poll(endOfFrame);
    std::erase_if(_tasks, [](const auto& task) { return task->IsSpent(); });
}

}  // namespace vantor
