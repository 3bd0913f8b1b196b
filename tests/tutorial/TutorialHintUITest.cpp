/*
 * Gives instructions and answers through the tutorial's hint and checks the texts' words, colours,
 * places and sizes while they animate. Each test spawns the overlay first and takes the hint out
 * of it. Successes and failures share the one "Feedback" text, so an answer may arrive while an
 * earlier one still moves or fades, and several tests provoke just that.
 */
#include "tutorial/TutorialHintUI.h"

#include "tutorial/LessonFixture.h"

namespace vantor {
namespace {

using TutorialHintUITest = LessonFixture;

TEST_F(TutorialHintUITest, AFailureFadesInRealTimeUnlessAnotherAnswerReplacesIt) {
    SpawnOverlay();
    auto& hint = *overlay->Get<TutorialHintUI>();
    Time::SetScale(0);
    hint.Show("Draw!");
    hint.ShowFail("First");
    RunSeconds(1.5f);
    hint.ShowFail("Second");
    // Three seconds after "First" but only 1.5 after "Second": had the first fade gone on, it
    // would have hidden the text by now. At 1.9 seconds "Second" is gone by its own fade.
    RunSeconds(1.5f);
    EXPECT_EQ(Feedback(), "Second");
    RunSeconds(0.4f);
    EXPECT_EQ(Feedback(), "");

    hint.ShowFail("Third");
    RunSeconds(1.5f);
    hint.ShowSuccess();
    // Long past the end of the third failure's fade. Full alpha below shows that the success
    // stopped that fade, and that a success does not fade by itself in this time.
    RunSeconds(3);
    EXPECT_EQ(Feedback(), "Great!");
    EXPECT_EQ(overlay->Find("Feedback")->Get<Text>()->GetColor().a, 1);
}

TEST_F(TutorialHintUITest, TheInstructionAndEachAnswerTakeTheColoursThatItsAssetSays) {
    SpawnOverlay("[]", "{}", R"({"_normalColor": "#102030", "_successColor": "#405060", "_failColor": "#708090"})");
    auto& hint = *overlay->Get<TutorialHintUI>();
    const auto colorOf = [&](std::string_view name) { return overlay->Find(name)->Get<Text>()->GetColor(); };
    hint.Show("Draw!");
    EXPECT_EQ(colorOf("Instruction"), Color::Parse("#102030"));
    hint.ShowFail("Again!");
    EXPECT_EQ(colorOf("Feedback"), Color::Parse("#708090"));
    hint.ShowSuccess();
    EXPECT_EQ(colorOf("Feedback"), Color::Parse("#405060"));
}

// A hint's asset may leave out the text of its answers; the lesson goes on with the instruction alone.
TEST_F(TutorialHintUITest, AHintWithoutATextForItsAnswersStillInstructs) {
    // Both answers now have no text to write to. They must pass quietly, since an unclaimed error
    // in the log would fail the test as well.
    SpawnOverlay("[]", "{}", R"({"_feedbackText": null})");
    auto& hint = *overlay->Get<TutorialHintUI>();
    hint.Show("Draw!");
    hint.ShowFail("Again!");
    hint.ShowSuccess();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Instruction"));
    EXPECT_EQ(overlay->Find("Instruction")->Get<Text>()->GetText(), "Draw!");
    EXPECT_EQ(Feedback(), "");
}

TEST_F(TutorialHintUITest, AFailureShakesInAndFadesAfterTheDelayAndOverTheTimeThatItsAssetSays) {
    SpawnOverlay("[]", "{}", R"({"_failFadeDelay": 0.5, "_failFadeDuration": 1})");
    auto& hint = *overlay->Get<TutorialHintUI>();
    const SceneObject& feedback = *overlay->Find("Feedback");
    // Read before the first answer, as the shake moves the text away from it.
    const Vec3 place = feedback.LocalPosition();
    hint.Show("Draw!");
    hint.ShowFail("Again!");
    const float start = Time::RealNow();
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, glm::distance(feedback.LocalPosition(), place));
    }
    EXPECT_GT(farthest, 3) << "the reason shakes in";
    // Takes off the time that the 20 frames used, about a third of a second, so that the look
    // falls one second after the failure: 0.5 of delay and half of the fade, with alpha near 0.5.
    // At 1.6 seconds the fade, due to end at 1.5, is over.
    RunSeconds(1 - (Time::RealNow() - start));
    EXPECT_EQ(Feedback(), "Again!");
    EXPECT_LT(overlay->Find("Feedback")->Get<Text>()->GetColor().a, 0.8f) << "half a second into its fading";
    RunSeconds(0.6f);
    EXPECT_EQ(Feedback(), "");
}

TEST_F(TutorialHintUITest, ASuccessPunchesInEvenWhileTimeStandsStillAndSettlesToItsSize) {
    SpawnOverlay();
    auto& hint = *overlay->Get<TutorialHintUI>();
    const SceneObject& feedback = *overlay->Find("Feedback");
    const Vec3 size = feedback.LocalScale();
    Time::SetScale(0);
    hint.Show("Draw!");
    hint.ShowSuccess();
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        // Relative to the size at rest, so 1.1 means a tenth larger whatever scale the asset gives
        // the text.
        largest = std::max(largest, feedback.LocalScale().x / size.x);
    }
    EXPECT_GT(largest, 1.1f) << "\"Great!\" punches in";
    RunSeconds(1);
    EXPECT_LT(glm::distance(feedback.LocalScale(), size), 0.001f);
}

TEST_F(TutorialHintUITest, AnAnswerThatCutsAnotherShortLeavesTheTextWhereAndAsLargeAsItWas) {
    SpawnOverlay();
    auto& hint = *overlay->Get<TutorialHintUI>();
    const SceneObject& feedback = *overlay->Find("Feedback");
    const Vec3 place = feedback.LocalPosition();
    const Vec3 size = feedback.LocalScale();
    const auto answer = [&hint](bool success) { success ? hint.ShowSuccess() : hint.ShowFail("Again!"); };
    // The last pair starts a punch while the shake still holds the text off its place.
    for (const auto [first, second] : {std::pair{true, true}, {false, false}, {false, true}}) {
        SCOPED_TRACE(fmt::format("{} then {}", first ? "success" : "failure", second ? "success" : "failure"));
        hint.Show("Draw!");
        answer(first);
        // Short enough to cut into the first answer's motion. A second answer that took the
        // momentary place or size for the one at rest would leave the text there for good.
        RunSeconds(0.1f);
        answer(second);
        RunSeconds(1);
        EXPECT_LT(glm::distance(feedback.LocalPosition(), place), 0.01f);
        EXPECT_LT(glm::distance(feedback.LocalScale(), size), 0.001f);
    }
}

}  // namespace
}  // namespace vantor
