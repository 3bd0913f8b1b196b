/*
 * Passes control between nested coroutine frames: awaiting a routine jumps into its frame, and its
 * end jumps back to the caller, all under one shared task.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineTask.h"

namespace vantor {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // An outermost routine has no caller, and a stopped task must not go on; both cases hand
    // control back to `RoutineTask::Resume`.
    if (promise.caller && promise.task->IsRunning()) return promise.caller;
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    if (promise.task->IsRunning()) return _frame;
    return std::noop_coroutine();
}

void Routine::await_resume() const {
    // An exception kept by the awaited frame comes out here, at the caller's `co_await`.
    if (const std::exception_ptr& failure = _frame.promise().failure) std::rethrow_exception(failure);
}

bool Wait::await_suspend(Routine::Frame frame) const {
    return frame.promise().task->Suspend(frame, *this);
}

bool RoutineHandle::IsRunning() const {
    return _task && _task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_task) _task->Stop();
}

}  // namespace vantor
