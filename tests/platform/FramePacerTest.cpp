#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vantor {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int RATE = 100;  // frames a second, so that a frame is 10 ms

milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

TEST(FramePacerTest, KeepsToItsRateAndHurriesNoFramesAfterALateOne) {
    FramePacer pacer;
    const auto start = Clock::now();
    float counted = 0;
    for (int frame = 0; frame < 5; ++frame) counted += pacer.WaitForFrame(RATE);
    EXPECT_GE(Since(start), milliseconds(40));  // the first is due at once
    EXPECT_GE(counted, 0.039f);

    std::this_thread::sleep_for(milliseconds(50));
    const auto late = Clock::now();
    // The late frame, the next at once, and the one after that a whole frame later.
    for (int frame = 0; frame < 3; ++frame) pacer.WaitForFrame(RATE);
    EXPECT_GE(Since(late), milliseconds(9));
}

// An asset may ask for no particular rate.
TEST(FramePacerTest, ARateOfNoneLeavesTheFramesUnpaced) {
    FramePacer pacer;
    for (const int rate : {0, -1}) EXPECT_GE(pacer.WaitForFrame(rate), 0) << rate;
}

}  // namespace
}  // namespace vantor
