/*
 * Plays a recorded stroke through the tutorial's hand pointer and judges it by the ghost line, the
 * log, the icon's scale and the group's alpha. A test calls `SpawnHand` first, as `hand` is empty
 * until then, and `Play` after it. The pointer gets the fixture's `recording` by address, so a
 * test shapes the points before it plays them.
 */
#include "tutorial/TutorialHandPointer.h"

#include "battle/enemy/EnemyLineRecording.h"
#include "battle/line/HumanoidAnchorProvider.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorial/LessonFixture.h"

namespace vantor {
namespace {

class TutorialHandPointerTest : public LessonFixture {
protected:
    // A straight stroke of two units to the right; the distances that the tests expect follow from
    // that length.
    TutorialHandPointerTest() {
        recording.ShapeLabel = "Horizontal";
        recording.Points = {Vec3(0), RIGHT * 2.0f};
    }

    void SpawnHand(std::string_view fields = "{}") {
        SpawnOverlay("[]", fields);
        hand = overlay->Find("HandPointer")->Get<TutorialHandPointer>();
    }

    // Needs a line to exist, so tests let the hand start drawing before they ask.
    static std::span<const Vec3> Ghost() { return Lines().at(0)->Renderer()->Positions(); }

    Handle<TutorialHandPointer> hand;
    EnemyLineRecording recording;
};

TEST_F(TutorialHandPointerTest, DrawsInRealTimeAndEachTimeFromWhereTheLimbIs) {
    SpawnHand();
    // Game time stands still from here on, so whatever moves below goes by real time.
    Time::SetScale(0);
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    hand->Play(&recording, std::string(LEFT_FOOT));
    for (int loop = 0; loop < 2; ++loop) {
        // Read anew in each round, because the player is moved one unit at the end of the last. A
        // ghost that kept its first starting point would miss the foot by that unit in round two.
        const Vec3 foot = *Player<HumanoidAnchorProvider>().FindAnchor(LEFT_FOOT);
        ASSERT_TRUE(RunUntil([] { return !Lines().empty(); }, 1));
        RunSeconds(0.5f);
        const Vec3 along = Ghost().back() - foot;
        EXPECT_GT(along.x, 0.3f);
        EXPECT_LT(along.x, 1.3f);
        // Taking away the part along x leaves only the drift to the side, which a straight stroke
        // does not have.
        EXPECT_LT(glm::length(along - RIGHT * along.x), 0.01f) << "halfway, on its way from the limb";
        RunSeconds(0.6f);
        EXPECT_LT(glm::distance(Ghost().front(), foot), 0.01f);
        EXPECT_LT(glm::distance(Ghost().back(), foot + RIGHT * 2.0f), 0.11f);
        Player().SetPosition(Player().Position() - RIGHT);
        // The old line has to go first, or the next round's wait would end at once on it.
        ASSERT_TRUE(RunUntil([] { return Lines().empty(); }, 1));
    }
}

TEST_F(TutorialHandPointerTest, WithoutAHandItStillDrawsTheStroke) {
    SpawnHand(R"({"_handIcon": null})");
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    hand->Play(&recording, std::string(LEFT_FOOT));
    ASSERT_TRUE(RunUntil([] { return !Lines().empty(); }, 1));
    RunSeconds(0.5f);
    EXPECT_GT(glm::distance(Ghost().front(), Ghost().back()), 0.3f);
}

TEST_F(TutorialHandPointerTest, LeavesNoGhostLineBehindWhenRestartedOrHidden) {
    SpawnHand();
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    hand->Play(&recording, std::string(LEFT_HAND));
    RunSeconds(0.5f);
    // Without a limb's name the stroke starts at the player's own position. The single line found
    // below shows that the first ghost went when the second began.
    hand->Play(&recording, "");
    RunSeconds(0.5f);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Ghost().front(), Player().Position());
    hand->Hide();
    // Time enough for a loop that had not been stopped to draw again.
    RunSeconds(2);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TutorialHandPointerTest, WaitsForALimbAndForPointsButGivesUpWithoutARecording) {
    SpawnHand();
    // A single point makes no stroke, and the pointer reports it as having no points.
    recording.Points.resize(1);
    hand->Play(&recording, "");
    RunSeconds(0.1f);
    // More than one report within a tenth of a second means that it keeps trying, which is why the
    // provider set next is still picked up.
    EXPECT_GT(CountLogged("AnchorProvider is null"), 1);
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    RunSeconds(0.8f);
    EXPECT_EQ(CountLogged("No points for 'Horizontal'."), 2);
    // One report in two seconds: a missing recording is not tried again.
    hand->Play(nullptr, "");
    RunSeconds(2);
    EXPECT_EQ(CountLogged("LineRecording is null"), 1);
}

TEST_F(TutorialHandPointerTest, PausesBetweenItsLoopsAsLongAsItsAssetSays) {
    SpawnHand(R"({"_loopPauseDuration": 2})");
    recording.Points.resize(1);
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    hand->Play(&recording, "");
    // With a pause of 2 seconds the first report comes at once and the next after about 2, so
    // there is one at 1.5 seconds and a second by 2.5.
    RunSeconds(1.5f);
    EXPECT_EQ(CountLogged("No points for 'Horizontal'."), 1);
    RunSeconds(1);
    EXPECT_EQ(CountLogged("No points for 'Horizontal'."), 2);
}

TEST_F(TutorialHandPointerTest, PunchesAtTheEndOfItsStrokeAsFarAsItsAssetSays) {
    SpawnHand(R"({"_waypointPunchScale": 0.6, "_waypointPunchDuration": 1, "_fadeOutDuration": 2})");
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    hand->Play(&recording, "");
    const SceneObject& icon = *overlay->Find("HandPointer")->Find("Finger");
    float widest = 0;
    // 240 frames are four seconds. The punch swells and shrinks again, so its peak is caught by
    // looking at every frame.
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        widest = std::max(widest, icon.LocalScale().x);
    }
    EXPECT_GT(widest, 1.45f);
}

TEST_F(TutorialHandPointerTest, FadesInAndOutOverTheTimesThatItsAssetSays) {
    SpawnHand(R"({"_fadeInDuration": 1, "_fadeOutDuration": 0.5})");
    const CanvasGroup& group = *overlay->Find("HandPointer")->Get<CanvasGroup>();
    hand->SetAnchorProvider(&Player<HumanoidAnchorProvider>());
    hand->Play(&recording, "");
    // The looks fall at 0.5 seconds, within the fade in; at 1.1, just past it; and at 2.0, within
    // the fade out. The wide bounds leave room for a few frames more or less.
    RunSeconds(0.5f);
    EXPECT_GT(group.Alpha(), 0.2f);
    EXPECT_LT(group.Alpha(), 0.8f) << "halfway in";
    RunSeconds(0.6f);
    EXPECT_EQ(group.Alpha(), 1) << "drawing";
    RunSeconds(0.9f);
    EXPECT_GT(group.Alpha(), 0.2f);
    EXPECT_LT(group.Alpha(), 0.8f) << "about halfway out";
}

}  // namespace
}  // namespace vantor
