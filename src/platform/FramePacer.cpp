#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vantor {

float FramePacer::WaitForFrame(int framesPerSecond) {
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    // Counting from when the frame was due keeps oversleeping from adding up; a late frame earns no hurried ones.
    const auto period = std::chrono::nanoseconds(framesPerSecond > 0 ? std::nano::den / framesPerSecond : 0);
    _due = std::max(_due + period, now);
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace vantor
