/*
 * Checks that a handler may unsubscribe itself during a raise without the later handlers missing
 * their call.
 */
#include "services/SharedEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace vantor {
namespace {

TEST(SharedEventTest, WhoeverLeavesIsNoLongerCalledAndTheOthersStillAre) {
    SharedEvent<char> event;
    std::string calls;
    const Subscription first = event.Subscribe([&](char c) { calls += c; });
    // Declared before it is assigned, because the handler captures the very subscription that
    // Subscribe returns.
    Subscription second{};
    second = event.Subscribe([&](char c) {
        calls += static_cast<char>(c + 1);
        event.Unsubscribe(second);
    });
    event.Subscribe([&](char c) { calls += static_cast<char>(c + 2); });

    event.Raise('a');
    EXPECT_EQ(calls, "abc") << "the raise goes on past a handler that leaves";
    event.Raise('d');
    // Only the first and third handlers are left: d, then d + 2 = f.
    EXPECT_EQ(calls, "abcdf");
    event.Unsubscribe(first);
    event.Raise('g');
    EXPECT_EQ(calls, "abcdfi");
}

}  // namespace
}  // namespace vantor
