/*
 * Checks the parts that give an enemy its attack line: the selector that picks a pattern,
 * direction and anchor from the situation, the generator that turns a pattern into points, the
 * recorded lines that can supply points instead, and the resampling that spaces them. The optimal
 * rule is compared choice by choice; the random modes are measured as shares of many draws. Points
 * are built from an anchor, mostly at UP, towards a player on the x axis.
 */
#include <gmock/gmock.h>

#include <map>

#include "battle/BattleTypes.h"
#include "battle/enemy/DifficultySettings.h"
#include "battle/enemy/EnemyLineGenerator.h"
#include "battle/enemy/EnemyRecordedLineSelector.h"
#include "battle/enemy/LineSampling.h"
#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using enum EnemyPatternSelector::EnemyPattern;
using enum LineDirection;

class EnemyLinesTest : public EngineTest {
protected:
    EnemyLinesTest() { RegisterBattleTypes(types); }

    /// The share of each pattern in many choices.
    std::map<EnemyPattern, double> Shares(float distance, bool playerIsAttacking, float healthRatio) {
        return Shares(selector, distance, playerIsAttacking, healthRatio);
    }

    static std::map<EnemyPattern, double> Shares(EnemyPatternSelector& from, float distance, bool playerIsAttacking,
                                                 float healthRatio) {
        // With 20000 draws a share strays by at most about 0.0035 in one standard deviation, so
        // the tolerance of 0.015 is over four of them.
        constexpr int DRAWS = 20000;
        std::map<EnemyPattern, double> shares;
        for (int i = 0; i < DRAWS; ++i) {
            shares[from.Select(distance, playerIsAttacking, healthRatio, false, true).Pattern] += 1.0 / DRAWS;
        }
        return shares;
    }

    // The selector is built from the difficulty and the generator from the settings, so each must
    // be declared before its user. Tests change the difficulty afterwards and expect the selector
    // to follow.
    DifficultySettings difficulty;
    EnemyPatternSelector selector{difficulty};
    EnemyLineGenerator::Settings settings;
    EnemyLineGenerator generator{settings};
};

TEST_F(EnemyLinesTest, TheOptimalRuleAnswersEachSituation) {
    const struct {
        float distance;
        bool attacking;
        float health;
        bool above, facingRight;
        EnemyPattern pattern;
        LineDirection direction;
        const char* anchor;
    } cases[] = {
        {7, true, 1, true, true, Oval, Forward, "Right Hand"},
        {1, true, 1, false, true, Vertical, Down, "Left Foot"},
        {1.4f, false, 1, false, false, UpperCut, Up, "Right Hand"},
        {1.5f, false, 0.25f, false, false, Oval, Backward, "Left Hand"},
        {2, false, 0.3f, true, true, Horizontal, Forward, "Right Hand"},
        {3, false, 0.1f, true, false, Diagonal, Backward, "Left Hand"},
        {5, false, 0.1f, false, true, Horizontal, Forward, "Right Hand"},
        {6, false, 0.4f, false, true, SineWave, Forward, "Right Foot"},
        {6, false, 0.4f, false, false, SineWave, Backward, "Left Foot"},
        {6, false, 0.5f, true, false, Horizontal, Backward, "Left Hand"},
    };
    difficulty.Quality = PatternQuality::Optimal;
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto choice = selector.Select(test.distance, test.attacking, test.health, test.above, test.facingRight);
        EXPECT_EQ(choice.Pattern, test.pattern);
        EXPECT_EQ(choice.Direction, test.direction);
        EXPECT_EQ(choice.AnchorName, test.anchor);
    }
}

TEST_F(EnemyLinesTest, TheLotteryFollowsTheSituationAndTheWeights) {
    // Weights of 1, 2.5, 1, 2.5, 5.5 and 2, each with 0.15 of noise on average.
    auto shares = Shares(1, true, 0.2f);
    // The weights add up to 14.5, and six times 0.15 of noise makes 15.4. Oval's part is 5.5 +
    // 0.15 = 5.65.
    EXPECT_NEAR(shares[Oval], 5.65 / 15.4, 0.015);
    EXPECT_NEAR(shares[UpperCut], 2.65 / 15.4, 0.015);
    EXPECT_NEAR(shares[SineWave], 2.15 / 15.4, 0.015);
    // At 0.3 the weights add up to 12.5, or 13.4 with the noise. Oval falls from 5.5 to 4, while
    // UpperCut rises from 2.5 to 3.
    shares = Shares(1, true, 0.3f);
    EXPECT_NEAR(shares[Oval], 4.15 / 13.4, 0.015) << "as in the optimal rule, 0.3 of its health is not yet low";
    EXPECT_NEAR(shares[UpperCut], 3.15 / 13.4, 0.015);

    // A weight of zero still leaves a shape its noise, but a negative one takes it out of the
    // draw. What remains is 14.5 - 5.5 - 2.5 = 6.5, plus five times 0.15, which makes 7.25.
    difficulty.OvalWeight = 0;
    difficulty.VerticalWeight = -1;
    shares = Shares(1, true, 0.2f);
    EXPECT_NEAR(shares[Oval], 0.15 / 7.25, 0.01);
    EXPECT_EQ(shares[Vertical], 0);

    difficulty.Quality = PatternQuality::Smart;
    // Vertical is the optimal answer to an attacking player one unit away. Its weight is still
    // negative, so a weighted draw adds nothing to the 0.85.
    EXPECT_NEAR(Shares(1, true, 1)[Vertical], 0.85, 0.015);
    difficulty.Quality = PatternQuality::Random;
    // Random ignores the weights: the six shapes share evenly, although two of them were just set
    // to 0 and -1.
    EXPECT_NEAR(Shares(1, true, 1)[SineWave], 1.0 / 6, 0.015);

    WriteAsset("OnlyWaves.json", R"({"type": "DifficultySettings", "HorizontalWeight": -1, "VerticalWeight": -1,
        "DiagonalWeight": -1, "UpperCutWeight": -1, "OvalWeight": -1, "SineWaveWeight": 3})");
    EnemyPatternSelector waves{Resources::Load<DifficultySettings>("OnlyWaves")};
    EXPECT_NEAR(Shares(waves, 1, true, 1)[SineWave], 1, 1e-6) << "a difficulty's asset weighs the shapes";
}

TEST_F(EnemyLinesTest, EachRangeFavoursItsOwnShapes) {
    // A whole enemy, the player neither attacking nor above: two shapes of each range outweigh the other four.
    const struct {
        float distance;
        EnemyPattern first, second;
        double firstShare, secondShare;
    } ranges[] = {
        {2, Horizontal, UpperCut, 2.65 / 9.4, 2.15 / 9.4},
        {4, Horizontal, Diagonal, 2.15 / 8.9, 2.15 / 8.9},
        {8, SineWave, Horizontal, 3.15 / 9.9, 2.15 / 9.9},
    };
    // Each fraction reads as before: 2.65 / 9.4 is a weight of 2.5 with its noise, out of weights
    // of 8.5 and six times 0.15.
    for (const auto& range : ranges) {
        auto shares = Shares(range.distance, false, 1);
        EXPECT_NEAR(shares[range.first], range.firstShare, 0.015) << range.distance;
        EXPECT_NEAR(shares[range.second], range.secondShare, 0.015) << range.distance;
    }
}

TEST_F(EnemyLinesTest, GeneratedShapesEndWhereTheyShouldAndStayAboveTheGround) {
    const struct {
        EnemyPattern pattern;
        LineDirection direction;
        float playerX;
        Vec3 end;
        float lowest;
        // Backward turns the horizontal stroke away from the player, who is at -4 while it ends at
        // 4; the oval still runs to the player. The uppercut ends at -1.2 though the player is at
        // -10. The wave's first crest, at 0.4, is a quarter of a wave, so its 4 units hold 2.5
        // waves, 0.6 up and down.
        Vec3 through;  // halfway, or where the shape bends: the bottom of a dip or an oval, a wave's first crest
    } cases[] = {
        {Horizontal, Forward, 1, {2.381f, 1, 0}, 1, {1.25f, 1, 0}},
        {Horizontal, Backward, -4, {4, 1, 0}, 1, {2, 1, 0}},
        {Vertical, Up, 3, {0, 3.5f, 0}, 1, {0, 2.25f, 0}},
        {Vertical, Down, 3, {0, 0.05f, 0}, 0.05f, {0, 0.5f, 0}},
        {Diagonal, Forward, -3, {-3, 3.5f, 0}, 1, {-1.5f, 2.25f, 0}},
        {UpperCut, Up, -10, {-1.2f, 3.5f, 0}, 0.75f, {-0.48f, 0.75f, 0}},
        {Oval, Backward, -3, {-3, 1, 0}, 0.05f, {-1.5f, 0.05f, 0}},
        {SineWave, Forward, 4, {4, 1, 0}, 0.4f, {0.4f, 1.6f, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto points = generator.Generate(test.pattern, test.direction, UP, RIGHT * test.playerX);
        ASSERT_GE(points.size(), 2u);
        EXPECT_EQ(points.front(), UP);
        // Thinning can drop the last point, so the end may fall short by up to the smallest
        // spacing.
        EXPECT_LT(glm::distance(points.back(), test.end), MIN_SPACING);
        EXPECT_NEAR(std::ranges::min(points, {}, [](Vec3 point) { return point.y; }).y, test.lowest, 0.06);
        EXPECT_TRUE(std::ranges::any_of(points, [&](Vec3 point) { return glm::distance(point, test.through) < 0.15f; }))
            << "it misses the point that its shape passes through";
    }
    // Even with the player one unit away the stroke is about 2.5 long. Eleven points make ten gaps
    // of 0.238, which gives the end at 2.381.
    EXPECT_EQ(generator.Generate(Horizontal, Forward, UP, RIGHT).size(), 11u);

    // Near the ground a downward stroke is thinned to its two ends, which still make a line.
    EXPECT_EQ(generator.Generate(Vertical, Down, UP * 0.2f, RIGHT).size(), 2u);
    // The lowest height is 0.05. From 0.2 the stroke can still fall by 0.15, but from 0.1 only by
    // 0.05, which leaves a single point and so no line.
    EXPECT_TRUE(generator.Generate(Vertical, Down, UP * 0.1f, RIGHT).empty());
    EXPECT_TRUE(Logged("Pattern 'Vertical' produced only 1 valid points"));
}

TEST_F(EnemyLinesTest, TheBestFittingRecordingIsMirroredTowardsThePlayer) {
    const auto& recorded = *Spawn(R"({"components": {"EnemyRecordedLineSelector": {"_recordings": [
        {"ShapeLabel": "Horizontal", "XSpan": 2.5, "Points": [[0, 0, 0]]},
        {"ShapeLabel": "Horizontal", "XSpan": 2, "Points": [[0, 0, 0], [-0.1, 0, 0], [-1.95, 1, 0], [-2, 1, 0]]},
        {"ShapeLabel": "Oval", "Points": [[0, 0, 0], [0.05, 0, 0], [0, 0, 0]]},
        {"ShapeLabel": "Horizontal", "XSpan": 3, "Points": [[0, 0, 0], [3, 0, 0]]}]}}})")
                                .Get<EnemyRecordedLineSelector>();

    // The recording of span 2.5 fits exactly but has only one point, so it is passed over. Spans 2
    // and 3 are equally far off, and the earlier one wins. Its points run to the left and are
    // mirrored; the one at 0.1 is too close to the start and goes, while the last stays although
    // it is only 0.05 from its neighbour.
    EXPECT_EQ(recorded.GetPoints("Horizontal", UP, RIGHT * 2.5f), (std::vector<Vec3>{UP, {1.95f, 2, 0}, {2, 2, 0}}));
    // For 2.6 units, span 3 is off by 0.4 and span 2 by 0.6. The chosen one runs to the right, so
    // it is mirrored the other way.
    EXPECT_EQ(recorded.GetPoints("Horizontal", UP, RIGHT * -2.6f), (std::vector<Vec3>{UP, {-3, 1, 0}}));

    // The middle point is too close to the first and the last coincides with it, so one is left,
    // which makes no line.
    EXPECT_TRUE(recorded.GetPoints("Oval", UP, RIGHT).empty());
    EXPECT_TRUE(Logged("Only 1 points remain after filtering for 'Oval'."));
    EXPECT_TRUE(recorded.GetPoints("UpperCut", UP, RIGHT).empty());
    EXPECT_TRUE(Logged("No recording for 'UpperCut'. Available: Horizontal, Oval"));
}

TEST_F(EnemyLinesTest, ARecordingReachesAHundredUnitsFromItsFirstPointAndNoFarther) {
    const auto selector = [](std::string_view point) {
        return fmt::format(R"({{"components": {{"EnemyRecordedLineSelector": {{"_recordings": [
            {{"ShapeLabel": "Horizontal", "Points": [[0, 0, 0], {}]}}]}}}}}})",
                           point);
    };
    // The distance is measured straight, not along each axis: 60 and 80 give exactly 100, which is
    // still allowed. The slightly longer one is refused on loading.
    EXPECT_NO_THROW(Spawn(selector("[60, -80, 0]")));
    EXPECT_THAT([&] { Spawn(selector("[60, -80.01, 0]")); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("must lie within 100 units of the first")));
}

TEST_F(EnemyLinesTest, ResamplingSpacesPointsEvenly) {
    const std::vector<Vec3> corner{{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 0.5f, 0}};
    // The length is 2, and 2 x 2.5 gives five points, 0.5 apart along the path and around the
    // corner.
    EXPECT_EQ(ResampleLine(corner, 2.5f),
              (std::vector<Vec3>{{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {1.5f, 0.5f, 0}}));
    // 2 x 0.1 would not even give one point, but the two ends are kept so that a line remains.
    EXPECT_EQ(ResampleLine(corner, 0.1f), (std::vector<Vec3>{corner.front(), corner.back()}));
}

}  // namespace
}  // namespace vantor
