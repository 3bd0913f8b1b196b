/*
 * Checks the arithmetic beneath a run, with no scene loaded: sampling a path by distance, stepping
 * along it at constant speed, and fitting speed and length to a clip. The cases lean on the edges,
 * such as repeated points, distances outside the path and clips of no length.
 */
#include "battle/line/LinePath.h"

#include <gtest/gtest.h>

#include "battle/line/AnimationSpeedSynchronizer.h"
#include "battle/line/ConstantSpeedTraverser.h"

namespace vantor {
namespace {

TEST(LinePathTest, SamplesByArcLengthAcrossRepeatedPoints) {
    // The repeated points make segments of zero length, which add nothing to the total of 2 and
    // must not upset interpolation. Distance 1.5 lies halfway up the second real segment; -3 and 7
    // are held to the two ends.
    const LinePath path(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(path.TotalLength(), 2);
    const std::pair<float, Vec3> cases[] = {
        {-3, {0, 0, 0}}, {0.25f, {0.25f, 0, 0}}, {1, {1, 0, 0}}, {1.5f, {1, 0.5f, 0}}, {7, {1, 1, 0}}};
    for (const auto& [distance, position] : cases)
        EXPECT_EQ(path.GetPositionAtDistance(distance), position) << distance;
    EXPECT_EQ(path.GetDirectionAtDistance(-1), RIGHT);
    // The corner belongs to the segment that leaves it, past the repeated point. At distance 2 the
    // last two points coincide and give no direction, so the answer is FORWARD.
    EXPECT_EQ(path.GetDirectionAtDistance(1), UP);
    EXPECT_EQ(path.GetDirectionAtDistance(2), FORWARD);

    EXPECT_EQ(LinePath(std::vector<Vec3>{}).GetPositionAtDistance(1), Vec3(0));
    EXPECT_EQ(LinePath(std::vector<Vec3>{UP}).GetPositionAtDistance(1), UP);
    EXPECT_EQ(LinePath(std::vector<Vec3>{UP}).GetDirectionAtDistance(0), FORWARD);
    EXPECT_EQ(LinePath(std::vector<Vec3>{UP, UP * 3.0f}).GetDirectionAtDistance(1), UP) << "the shortest path";
}

TEST(LinePathTest, ATraverserStopsAtTheShorterOfThePathAndItsLength) {
    const LinePath path(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}});
    for (const auto& [length, end] : {std::pair(9.0f, 2.0f), std::pair(1.75f, 1.75f)}) {
        ConstantSpeedTraverser traverser(5);
        traverser.Initialize(path);
        traverser.SetEffectiveLength(length);
        EXPECT_FLOAT_EQ(traverser.Step(0.3f), 1.5f);
        EXPECT_FALSE(traverser.IsFinished());
        // At speed 5 two steps of 0.3 s would reach 3. The first case stops at the path's end, 2,
        // and the second at its own length, 1.75; further steps stay there.
        EXPECT_EQ(traverser.Step(0.3f), end);
        EXPECT_TRUE(traverser.IsFinished());
        EXPECT_EQ(traverser.Step(0.3f), end);

        traverser.Reset();
        EXPECT_FALSE(traverser.IsFinished());
        EXPECT_FLOAT_EQ(traverser.Step(0.3f), 1.5f) << "a reset starts the run again from the beginning";
    }
}

TEST(LinePathTest, TheRunIsFittedToTheClipWithinLimits) {
    // Speed is length over clip time, each held to its limits: 4 / 0.8 = 5. A path of 0.4 is
    // raised to 1, giving 1 / 0.5 = 2. A path of 30 is cut to 10, and its speed of 20 to 8. A clip
    // of no length gets the lowest speed, 2, as does 1.5 / 3 = 0.5.
    const struct {
        float pathLength, clip, speed, length;
    } cases[] = {{4, 0.8f, 5, 4}, {0.4f, 0.5f, 2, 1}, {30, 0.5f, 8, 10}, {5, 0, 2, 5}, {1.5f, 3, 2, 1.5f}};
    for (const auto& test : cases) {
        const auto run = AnimationSpeedSynchronizer().Calculate(test.pathLength, test.clip);
        EXPECT_FLOAT_EQ(run.speed, test.speed);
        EXPECT_FLOAT_EQ(run.length, test.length);
    }
}

}  // namespace
}  // namespace vantor
