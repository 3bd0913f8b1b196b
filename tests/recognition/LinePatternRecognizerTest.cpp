/*
 * Checks how a stroke gets its pattern name from the classifier and the heuristic scorers
 * together. The classifier is asked first; when it is missing, unsure or unable to answer, the
 * registered patterns score the stroke and the best one wins if it reaches the threshold.
 * Announced runs one recognition and returns the event text, whose last word tells which of the
 * two decided.
 */
#include "recognition/LinePatternRecognizer.h"

#include <limits>
#include <utility>

#include "ClassifierFixture.h"
#include "TestStrokes.h"

namespace vantor {
namespace {

// A pattern with the same score for any stroke, to test thresholds and ties apart from geometry.
struct FixedScore final : ILinePattern {
    FixedScore(std::string_view patternName, float fixedScore) : name(patternName), score(fixedScore) {}

    std::string_view PatternName() const override { return name; }
    float Recognize(Stroke) const override { return score; }

    std::string_view name;
    float score;
};

class LinePatternRecognizerTest : public ClassifierFixture {
protected:
    LinePatternRecognizerTest() {
        LinePatternRecognizer::OnPatternRecognized().Subscribe(this, [this](auto name, float confidence, bool wasML) {
            // Events are appended, so a recognition that raised two would show up as a longer text
            // and fail the comparison.
            _events += fmt::format("{} {:.3f} {}", name, confidence, wasML ? "ML" : "heuristic");
        });
    }

    /// The events that one recognition raises, having checked that its result agrees with them.
    std::string Announced(Stroke points) {
        const PatternRecognitionResult result = recognizer.Recognize(points, "Right Hand");
        EXPECT_EQ(result.AnchorName, "Right Hand");
        // When nothing is found the result has no name at all; the word none belongs only to the
        // event.
        EXPECT_NE(result.PatternName, "none");
        EXPECT_TRUE(
            _events.starts_with(fmt::format("{} {:.3f}", result.PatternName.value_or("none"), result.Confidence)));
        // Hands over the text and leaves it empty for the next recognition.
        return std::exchange(_events, {});
    }

    LinePatternRecognizer recognizer = LinePatternRecognizer::ForAttacks();
    const std::vector<Vec3> flat = StraightStroke(2, 0);

private:
    std::string _events;
};

TEST_F(LinePatternRecognizerTest, NamesTheFourShapesWithoutAClassifier) {
    EXPECT_EQ(Announced(flat), "HorizontalStraight 1.000 heuristic");
    EXPECT_EQ(Announced(StraightStroke(0, -2)), "VerticalStraight 1.000 heuristic");
    EXPECT_EQ(Announced(StraightStroke(-2, 2)), "Diagonal 1.000 heuristic");
    EXPECT_EQ(Announced(CircleStroke(8, 45)), "Oval 0.714 heuristic");
    EXPECT_EQ(Announced({}), "none 0.000 heuristic");
}

TEST_F(LinePatternRecognizerTest, AcceptsTheFirstBestScoreFromTheThresholdOn) {
    recognizer = LinePatternRecognizer(0.55f);
    recognizer.RegisterPattern(std::make_unique<FixedScore>("Low", 0.549f));
    // A score below the threshold gives no name, but the best score is still reported as the
    // confidence.
    EXPECT_EQ(Announced(flat), "none 0.549 heuristic");

    recognizer.RegisterPattern(std::make_unique<FixedScore>("First", 0.55f));
    recognizer.RegisterPattern(std::make_unique<FixedScore>("Second", 0.55f));
    // The threshold itself is enough, and of two equal scores the pattern registered first wins.
    EXPECT_EQ(Announced(flat), "First 0.550 heuristic");
}

TEST_F(LinePatternRecognizerTest, FallsBackWhenTheClassifierIsUnsureOrGone) {
    recognizer.SetMLClassifier(&LoadedClassifier());
    // The fake model says Oval for a flat stroke too, which shows that the scorers were not asked.
    EXPECT_EQ(Announced(flat), "Oval 0.665 ML");
    // Three points are too few for the classifier, so the scorers decide.
    EXPECT_EQ(Announced(StraightStroke(2, 0, 3)), "HorizontalStraight 1.000 heuristic");

    // Two equal outputs share the confidence at about 0.42 each, which is under the classifier's
    // threshold.
    inference.logits = {1, 1, 0};
    EXPECT_EQ(Announced(flat), "HorizontalStraight 1.000 heuristic");

    // These outputs would make Oval almost certain, so a heuristic result proves that the
    // destroyed classifier is no longer used.
    inference.logits = {9, 0, 0};
    DestroyClassifier();
    EXPECT_EQ(Announced(flat), "HorizontalStraight 1.000 heuristic");
}

TEST_F(LinePatternRecognizerTest, LeavesToTheScorersWhatAClassifierTrustedAtAnyConfidenceCannotAnswer) {
    // With a threshold of 0, the zero confidence of a missing answer would pass as sure. The
    // recognizer has to tell the two apart.
    Spawn(R"({"components": {"MLPatternClassifier": {"_modelAsset": "fake.onnx", "_confidenceThreshold": 0}}})");
    RunFrames(2);
    recognizer.SetMLClassifier(MLPatternClassifier::Instance());
    EXPECT_EQ(Announced(flat), "Oval 0.665 ML");
    EXPECT_EQ(Announced(StraightStroke(2, 0, 3)), "HorizontalStraight 1.000 heuristic");
}

TEST_F(LinePatternRecognizerTest, DoesNotOverruleAClassifierThatIsSure) {
    // Two labels mean that only the first two outputs count: 2 and 1 give 0.731. Index 7 leaves
    // the second class without a label.
    WriteLabelMap(R"({"entries": [{"label": "Oval", "index": 0}, {"label": "Diagonal", "index": 7}]})");
    recognizer = LinePatternRecognizer(0.8f);
    recognizer.RegisterPattern(std::make_unique<HorizontalStraightPattern>());
    recognizer.SetMLClassifier(&LoadedClassifier());
    // The classifier is sure by its own threshold, so its answer stands and is then refused by the
    // 0.8 here. The flat stroke would have scored 1 with the registered pattern, but it is not
    // asked.
    EXPECT_EQ(Announced(flat), "none 0.731 ML") << "under the recognizer's own threshold";

    inference.logits = {0, 20};
    EXPECT_EQ(Announced(flat), "none 1.000 ML") << "a class without a label";
}

TEST_F(LinePatternRecognizerTest, FindsNoPatternInPointsThatAreNotFinite) {
    recognizer.SetMLClassifier(&LoadedClassifier());
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        std::vector<Vec3> points = flat;
        points[4].x = bad;
        // One bad coordinate keeps the stroke from the classifier, which would have said Oval, and
        // from every scorer as well.
        EXPECT_EQ(Announced(points), "none 0.000 heuristic");
    }
}

}  // namespace
}  // namespace vantor
