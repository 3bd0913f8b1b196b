#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace vantor {

class RoutineTask;

/// A timed sequence, written as a coroutine and run by `Component::Start`. It may `co_await` the waits below, a
/// `RoutineHandle`, or another `Routine`, which then runs as a part of it and stops with it.
///
/// Take parameters by value, and objects as handles: a reference would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a suspended routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    static constexpr std::size_t CONDITION_SIZE = 48;

    explicit Wait(Kind kind = Kind::NextFrame, double seconds = 0) : _kind(kind), _seconds(seconds) {}

    template <class Condition>
    static Wait For(Condition condition) {
        // g++ 12 destroys a lambda in a co_await expression twice, which only trivial captures survive.
        static_assert(std::is_trivially_copyable_v<Condition>, "capture only `this`, references, handles and numbers");
        static_assert(sizeof(Condition) <= CONDITION_SIZE && alignof(Condition) <= alignof(void*), "capture less");
        Wait wait(Kind::Condition);
        new (wait._condition) Condition(condition);
        wait._test = [](const void* stored) { return static_cast<bool>((*static_cast<const Condition*>(stored))()); };
        return wait;
    }

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineTask;

    Kind _kind;
    double _seconds;
    bool (*_test)(const void*) = nullptr;
    alignas(void*) std::byte _condition[CONDITION_SIZE]{};
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

/// Resumes after this frame has been drawn; after the next one when it is already the end of the frame.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Waits for game time to pass, and for at least one frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

/// Waits for real time to pass, and for at least one frame.
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Goes on at once if `condition()` holds, and otherwise asks again once a frame.
template <class Condition>
Wait Until(Condition condition) {
    return Wait::For(condition);
}

/// Names a started routine. Reads as false once the routine has ended, so there is nothing to clear.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineTask> task) : _task(task) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Does nothing when the routine has ended. A routine that stops itself goes on until its next wait.
    void Stop() const;

    Wait operator co_await() const {
        return Until([routine = *this] { return !routine.IsRunning(); });
    }

private:
    Handle<RoutineTask> _task;
};

}  // namespace vantor
