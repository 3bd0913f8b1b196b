/*
 * Checks that a stroke becomes evenly spaced samples, moved to start at the origin and scaled by
 * its largest extent, with x, y and z side by side.
 */
#include "recognition/GestureNormalizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

using GestureNormalizer::Normalize;

TEST(GestureNormalizer, SamplesEvenlyFromTheOriginWhateverThePaceOfTheFinger) {
    // The points lie unevenly on one line, with both ends doubled as if the finger had paused. It
    // runs by (-4, 2, 1), and dividing by 4 gives the end (-1, 0.5, 0.25).
    const std::vector<Vec3> points = {{5, 1, 2}, {5, 1, 2}, {4.8f, 1.1f, 2.05f}, {1, 3, 3}, {1, 3, 3}};
    const auto samples = Normalize(points);
    for (std::size_t i = 0; i < GestureNormalizer::SAMPLE_COUNT; ++i) {
        // There are 31 gaps between 32 samples, so the last one falls exactly on the end.
        const float along = static_cast<float>(i) / 31;
        EXPECT_NEAR(samples[3 * i], -along, 1e-5);
        EXPECT_NEAR(samples[3 * i + 1], along / 2, 1e-5);
        EXPECT_NEAR(samples[3 * i + 2], along / 4, 1e-5);
    }

    // A flick of one frame has only its two ends.
    const auto flick = Normalize(std::vector<Vec3>{{1, 1, 0}, {1, -2, 0}});
    for (std::size_t i = 0; i < GestureNormalizer::SAMPLE_COUNT; ++i) {
        EXPECT_NEAR(flick[3 * i + 1], -static_cast<float>(i) / 31, 1e-5);
    }
}

TEST(GestureNormalizer, GivesZerosForAStrokeWithoutLength) {
    // No points, one point or five equal ones leave no extent to divide by.
    for (const std::size_t count : {0, 1, 5}) {
        EXPECT_EQ(Normalize(std::vector(count, Vec3(1, 2, 3))), GestureNormalizer::Samples{}) << count;
    }
}

}  // namespace
}  // namespace vantor
