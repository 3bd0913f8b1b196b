#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

#include "monetization/support/ThreadDispatcher.h"

namespace vantor {

/// Lets callbacks into the package until it shuts down. One that is passing may pass again, as a wrapped handler does
/// when it calls another.
class CallbackGate {
public:
    template <class Work>
    void Pass(const Work& work) {
        const Passage passage(_passing);
        if (_open) work();
    }

    /// Waits for the callbacks that are passing, and so is not for one of them to call.
    void Close();
    bool IsOpen() const { return _open; }

private:
    /// Counts a callback for as long as it passes.
    struct Passage {
        explicit Passage(std::atomic<int>& passing) : count(passing) { ++count; }
        ~Passage() {
            if (--count == 0) count.notify_all();
        }

        std::atomic<int>& count;
    };

    std::atomic<int> _passing = 0;
    std::atomic<bool> _open = true;
};

/// Every callback that the package hands to an SDK is wrapped here. The SDKs keep them for as long as they like, and
/// call them on their own threads; once the package has shut down, a wrapped callback does nothing.
///
/// A handler takes either all of the SDK's arguments or none.
namespace SdkCallback {

std::shared_ptr<CallbackGate> CurrentGate();

/// Ends every callback wrapped so far, and those wrapped before the next `Open`.
void Close();
void Open();

template <class Handler, class... Args>
void Call(const Handler& handler, const Args&... args) {
    if constexpr (std::is_invocable_v<const Handler&, const Args&...>) {
        handler(args...);
    } else {
        handler();
    }
}

/// Runs `handler` on the thread on which the callback arrives.
template <class Handler>
auto InPlace(Handler handler) {
    return [gate = CurrentGate(), handler](const auto&... args) { gate->Pass([&] { Call(handler, args...); }); };
}

/// Runs `handler` on the main thread, with copies of the arguments, in the order in which the callbacks arrived.
template <class Handler>
auto OnMainThread(Handler handler) {
    return [gate = CurrentGate(), handler](const auto&... args) {
        const std::function<void()> action = [gate, handler, args...] {
            if (gate->IsOpen()) Call(handler, args...);
        };
        gate->Pass([&action] { ThreadDispatcher::Enqueue(action); });
    };
}

}  // namespace SdkCallback

}  // namespace vantor
