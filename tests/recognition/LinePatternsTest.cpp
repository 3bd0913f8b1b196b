/*
 * Checks the score that each of the four patterns gives to the same strokes, so that a shape
 * scores with its own pattern and gets zero from the others.
 */
#include "recognition/LinePatterns.h"

#include <gtest/gtest.h>

#include "TestStrokes.h"

namespace vantor {
namespace {

TEST(LinePatterns, ScoreTheirShapesAndNoOthers) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        float oval, horizontal, vertical, diagonal;
    };
    // A straight score drops by twice the slant: 0.5 over 2 is 0.25 and gives 0.5, and 0.09 over
    // 0.5 is 0.18 and gives 0.64. The open octagon lacks one of its eight sides, and that gap over
    // the seven drawn gives 1 - 2/7, or 5/7. Eight points are the fewest that make an oval.
    const Case cases[] = {
        {"flat", StraightStroke(2, 0), 0, 1, 0, 0},
        {"sloping", StraightStroke(-2, 0.5f), 0, 0.5f, 0, 0},
        {"shallow diagonal", StraightStroke(2, -1.2f), 0, 0, 0, 0.5f},
        {"45 degrees", StraightStroke(2, 2), 0, 0, 0, 1},
        {"narrow", StraightStroke(0.09f, 0.5f), 0, 0, 0.64f, 0},
        {"tiny", StraightStroke(0.09f, 0.01f), 0, 0, 0, 0},
        {"open octagon", CircleStroke(8, 45), 5.0f / 7, 0, 0, 0},
        {"too few points for an oval", CircleStroke(7, 50), 0, 0, 0, 0},
        {"closed circle", CircleStroke(13, 30), 0.943f, 0, 0, 0},
        {"one point", {{1, 1, 0}}, 0, 0, 0, 0},
        {"no points", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(OvalPattern().Recognize(c.points), c.oval, 1e-3);
        EXPECT_NEAR(HorizontalStraightPattern().Recognize(c.points), c.horizontal, 1e-3);
        EXPECT_NEAR(VerticalStraightPattern().Recognize(c.points), c.vertical, 1e-3);
        EXPECT_NEAR(DiagonalPattern().Recognize(c.points), c.diagonal, 1e-3);
    }
}

}  // namespace
}  // namespace vantor
