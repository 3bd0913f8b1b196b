#pragma once

#include <chrono>

namespace vantor {

/// Keeps the main loop to a frame rate, whether or not the display does.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last. A rate of 0 or less never sleeps.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace vantor
