/*
 * Captures standard output to show that an info line is printed bare, warnings and errors get a
 * lowercase prefix, and the channel is left out.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(LogTest, APrintedLineIsMarkedWithItsLevel) {
    testing::internal::CaptureStdout();
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        Log::Print({level, LogChannel::Services, "[Ads] No fill"});
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Ads] No fill\nwarning: [Ads] No fill\nerror: [Ads] No fill\n");
}

}  // namespace
}  // namespace vantor
