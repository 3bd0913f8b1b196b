#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Routine.h"

namespace vantor {

class Component;

/// One started routine, with those that it awaits, and what it is waiting for.
class RoutineTask final : public Tracked {
public:
    RoutineTask(const Component& owner, Routine routine);

    bool IsOwnedBy(const Component& component) const { return _owner == &component; }
    bool IsRunning() const { return !_stopped; }

    /// True once the coroutine's frame has been freed.
    bool IsSpent() const { return !_routine; }

    /// Runs to the next wait.
    void Resume();

    /// Resumes if the wait is over and belongs to this part of the frame.
    void Poll(bool endOfFrame);

    /// Frees the frame at once, or, when called from inside the routine, as soon as it suspends.
    void Stop();

    /// Takes note of the wait that `frame` has reached; false when there is no need to suspend.
    bool Suspend(Routine::Frame frame, const Wait& wait);

private:
    bool IsWaitOver() const;

    const Component* _owner;  // stops its tasks before it goes
    std::optional<Routine> _routine;
    Routine::Frame _suspended;
    Wait _wait;
    double _wakeTime = 0;
    std::uint64_t _waitFrame = 0;
    bool _executing = false;
    bool _stopped = false;
};

}  // namespace vantor
