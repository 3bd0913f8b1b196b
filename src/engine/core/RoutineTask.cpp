/*
 * Drives one started routine from wait to wait. A wait reached inside the coroutine lands in
 * `Suspend`, which records the frame to continue and when; `Poll` checks that record and `Resume`
 * goes on from there. Finishing, failing and being stopped all end in `_stopped`.
 */
#include "engine/core/RoutineTask.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace vantor {
namespace {

// Sixty frames of 1/60 s add up to a hair less than a second.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

RoutineTask::RoutineTask(const Component& owner, Routine routine)
    : _owner(&owner), _routine(std::move(routine)), _suspended(_routine->_frame) {
    _suspended.promise().task = this;
}

void RoutineTask::Resume() {
    _executing = true;
    _suspended.resume();
    _executing = false;
    // Asks the outermost frame, because `_suspended` may be a nested routine that ended long
    // before the whole does.
    if (_routine->_frame.done()) {
        _stopped = true;
        Guarded("a routine", [this] { _routine->await_resume(); });
    }
    if (_stopped) _routine.reset();
}

void RoutineTask::Poll(bool endOfFrame) {
    if (_stopped || endOfFrame != (_wait._kind == Wait::Kind::EndOfFrame)) return;
    // A wait begun in this frame is not over until a later one, even for zero seconds.
    if (!endOfFrame && Time::FrameCount() == _waitFrame) return;
    bool over = false;
    try {
        over = IsWaitOver();
    } catch (...) {
        ReportCurrentException("a routine's condition");
        Stop();
    }
    if (over && !_stopped) Resume();
}

void RoutineTask::Stop() {
    if (std::exchange(_stopped, true)) return;
    if (!_executing) _routine.reset();
}

bool RoutineTask::Suspend(Routine::Frame frame, const Wait& wait) {
    const Timeline& time = Engine::Current().GetTimeline();
    _suspended = frame;
    _wait = wait;
    _waitFrame = time.frame;
    // `Seconds(1)` asked for at 5.0 wakes once the clock reaches 5.99999.
    _wakeTime = (wait._kind == Wait::Kind::RealSeconds ? time.realNow : time.now) + wait._seconds - TIME_TOLERANCE;
    // False lets the coroutine run straight on, which happens only for a condition that already
    // holds. A stopped task suspends regardless, so that `Resume` can free its frame.
    return _stopped || wait._kind != Wait::Kind::Condition || !IsWaitOver();
}

bool RoutineTask::IsWaitOver() const {
    const Timeline& time = Engine::Current().GetTimeline();
    switch (_wait._kind) {
        case Wait::Kind::Seconds: return time.now >= _wakeTime;
        case Wait::Kind::RealSeconds: return time.realNow >= _wakeTime;
        case Wait::Kind::Condition: return _wait._test(_wait._condition);
        default: return true;
    }
}

}  // namespace vantor
