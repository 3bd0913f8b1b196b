#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace vantor {
namespace {

// A seed must repeat a run on any build, so the numbers are SplitMix64's own.
TEST(RandomTest, ASeedGivesSplitMix64sNumbers) {
    RandomGenerator random(1234567);
    EXPECT_EQ(random.Next(), 6457827717110365317u);
    EXPECT_EQ(random.Next(), 3203168211198807973u);
    EXPECT_EQ(random.Next(), 9817491932198370423u);
}

TEST(RandomTest, AWholeRangeIsHalfOpenAndAnEmptyOneGivesItsStart) {
    RandomGenerator random(7);
    bool sawEachEnd[2] = {false, false};
    for (int draw = 0; draw < 200; ++draw) {
        const int value = random.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        if (value == -1) sawEachEnd[0] = true;
        if (value == 1) sawEachEnd[1] = true;
    }
    EXPECT_TRUE(sawEachEnd[0] && sawEachEnd[1]);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 2), 5);
}

}  // namespace
}  // namespace vantor
