/*
 * Tests the two-bone solver without a skeleton, by turning its rotations back into end points and
 * bone directions.
 */
#include "engine/animation/TwoBoneIK.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

constexpr float TOLERANCE = 1e-3f;

TEST(TwoBoneIKTest, EndsAsNearAsItCanAndBendsOnlyTheNaturalWay) {
    // The chain reaches 0.4 + 0.3 = 0.7, so a target at 5 ends at 0.7 on the same line. A target
    // at the root gives no direction, and the end then hangs 0.175 below.
    const std::pair<Vec3, Vec3> targetsAndEnds[] = {
        {{0, -0.5f, 0}, {0, -0.5f, 0}}, {{0.1f, 0.4f, 0.3f}, {0.1f, 0.4f, 0.3f}},
        {{0, 0, -0.4f}, {0, 0, -0.4f}}, {{0.5f, 0, 0}, {0.5f, 0, 0}},
        {{0, 0, 5}, {0, 0, 0.7f}},      {{0, 0, 0}, {0, -0.175f, 0}},
    };
    for (const bool jointLeads : {true, false}) {
        for (const auto& [target, end] : targetsAndEnds) {
            const TwoBoneChain chain{.upperLength = 0.4f, .lowerLength = 0.3f, .jointLeads = jointLeads, .swivel = 30};
            const TwoBoneSolution solved = SolveTwoBoneIK(chain, target);
            EXPECT_LT(glm::distance(solved.upper * (UP * -0.4f) + solved.lower * (UP * -0.3f), end), TOLERANCE);

            // The lower bone as seen from the upper one, which takes the swivel out; the sign of z
            // tells which way the joint bends.
            const Vec3 lowerBone = glm::conjugate(solved.upper) * solved.lower * -UP;
            EXPECT_NEAR(lowerBone.x, 0, TOLERANCE);
            EXPECT_LT(jointLeads ? lowerBone.z : -lowerBone.z, TOLERANCE);
        }
    }
}

TEST(TwoBoneIKTest, KneesPointForwardAndElbowsBackUntilTheyAreSwivelled) {
    for (const bool jointLeads : {true, false}) {
        TwoBoneChain chain{.upperLength = 0.4f, .lowerLength = 0.4f, .jointLeads = jointLeads};
        EXPECT_EQ((SolveTwoBoneIK(chain, UP * -0.5f).upper * -UP).z > 0, jointLeads);
        chain.swivel = 90;
        // Half the distance is 0.25 along a bone of 0.4, which leaves about 0.78 sideways.
        EXPECT_GT((SolveTwoBoneIK(chain, UP * -0.5f).upper * -UP).x, 0.5f);
    }
}

}  // namespace
}  // namespace vantor
