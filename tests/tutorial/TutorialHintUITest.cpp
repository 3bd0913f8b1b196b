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
    RunSeconds(1.5f);
    EXPECT_EQ(Feedback(), "Second");
    RunSeconds(0.4f);
    EXPECT_EQ(Feedback(), "");

    hint.ShowFail("Third");
    RunSeconds(1.5f);
    hint.ShowSuccess();
    RunSeconds(3);
    EXPECT_EQ(Feedback(), "Great!");
    EXPECT_EQ(overlay->Find("Feedback")->Get<Text>()->GetColor().a, 1);
}

}  // namespace
}  // namespace vantor
