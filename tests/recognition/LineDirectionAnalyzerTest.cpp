/*
 * Checks how the line from a stroke's start to its end is read as a direction. Horizontal strokes
 * depend on which way the character faces, while vertical ones do not.
 */
#include "recognition/LineDirectionAnalyzer.h"

#include <gtest/gtest.h>

#include "TestStrokes.h"

namespace vantor {
namespace {

using enum LineDirection;

TEST(LineDirectionAnalyzer, ReadsTheEndsRelativeToTheFacing) {
    struct Case {
        std::vector<Vec3> points;
        LineDirection facingRight, facingLeft;
    };
    // A length of 0.5 is enough and about 0.41 is not. A slope of 0.6 still counts as horizontal,
    // but 0.67 to 1.5 is too slanted for either axis. The closed circle ends where it began, so it
    // has no direction.
    const Case cases[] = {
        {StraightStroke(1, 0.6f), Forward, Backward},
        {StraightStroke(-1, 0), Backward, Forward},
        {StraightStroke(0.5f, 0), Forward, Backward},
        {StraightStroke(0.2f, 1), Up, Up},
        {StraightStroke(0.2f, -1), Down, Down},
        {StraightStroke(0.4f, 0.1f), None, None},
        {StraightStroke(1, 0.7f), None, None},
        {StraightStroke(1.5f, 1), None, None},
        {StraightStroke(1, 1.5f), None, None},
        {CircleStroke(13, 30), None, None},
        {{}, None, None},
    };
    const LineDirectionAnalyzer plain;
    const LineDirectionAnalyzer inverted{.InvertHorizontal = true};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(plain.Analyze(c.points, true), c.facingRight);
        EXPECT_EQ(plain.Analyze(c.points, false), c.facingLeft);
        // Inverting swaps forward and backward, so facing right gives what facing left gave
        // before.
        EXPECT_EQ(inverted.Analyze(c.points, true), c.facingLeft);
    }
}

}  // namespace
}  // namespace vantor
