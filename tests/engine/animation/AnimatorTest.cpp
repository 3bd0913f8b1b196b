/*
 * Tests how an animator plays named states on a skeleton: event calls, cross-fades, root motion,
 * mirroring, switching off and faulty input. The fixture writes its own small assets, spawns a
 * figure and puts a recorder on the animator's object, which keeps the event calls as strings in
 * order. A test starts a state with CrossFade, moves time by hand with Advance or by engine frames
 * with RunFrames and RunSeconds, and reads back the recorder, the state or the bones. The clips
 * move in round numbers, so expected values can be worked out from the JSON.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "EventRecorder.h"
#include "engine/core/Guard.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float TOLERANCE = 1e-3f;

// The first key of the clips in STATES and SINK extends this, which gives it the four limbs that a
// clip has to place; later keys name just what changes.
constexpr const char* STAND = R"({"time": 0, "position": [0, 0.8, 0],
    "RightHand": {"at": [0, -0.4, 0]}, "LeftHand": {"at": [0, -0.4, 0]},
    "RightFoot": {"at": [0.15, 0, 0]}, "LeftFoot": {"at": [-0.15, 0, 0]}})";

// Walk covers 1 unit in 0.5 s, so 2 units a second, and has calls at both ends of its loop to show
// their order at the seam. Sink hands over to Walk when it ends, while SinkMirrored names no next
// state and stays in its last pose.
constexpr const char* STATES = R"({"type": "AnimatorStates", "states": {
    "Idle": {"clip": {"keys": [{"extends": "Stand"}, {"time": 1}]}},
    "Walk": {"clip": {"loops": true, "keys": [{"extends": "Stand"}, {"time": 0.5, "ease": "Linear", "travel": 1}],
        "events": [{"time": 0, "call": "Enter", "once": true}, {"time": 0, "call": "Start"},
                   {"time": 0.25, "call": "Half"}, {"time": 0.5, "call": "End"}]}},
    "Sink": {"clip": "Sink", "next": "Walk"},
    "SinkMirrored": {"clip": "Sink", "mirrored": true},
    "Duck": {"clip": {"keys": [{"extends": "Stand", "position": [0, 0.4, 0]}, {"time": 0.05}]}},
    "Wide": {"clip": {"keys": [{"extends": "Stand", "RightFoot": {"at": [0.55, 0, 0]}}, {"time": 1}]}},
    "Leap": {"clip": {"keys": [{"extends": "Stand", "position": [0, 1.3, 0], "leap": 0.5}, {"time": 1}]}},
    "Spin": {"clip": {"keys": [{"extends": "Stand"}, {"time": 1, "ease": "Linear", "turn": [0, 720, 0]}]}},
    "Typo": {"clip": {"keys": [{"extends": "Stand"}, {"time": 1}], "events": [{"time": 0, "call": "Unknown"}]}}}})";

// With linear easing the hips stand at 0.8 - 0.4 * t: 0.7 at 0.25 s, 0.6 at 0.5 s. Pause and Close
// share one time, so that a test can stop the animator between them.
constexpr const char* SINK = R"({"type": "AnimationClip",
    "keys": [{"extends": "Stand"},
             {"time": 1, "ease": "Linear", "position": [0, 0.4, 0], "RightHand": {"at": [0, 0, 0.5], "size": 2}}],
    "events": [{"time": 0.25, "call": "Open", "value": 2, "mirroredValue": 3}, {"time": 0.5, "call": "Pause"},
               {"time": 0.5, "call": "Close"}, {"time": 1, "call": "Done"}]})";

class AnimatorTest : public EngineTest {
protected:
    // The Animator sits on Model, a child of root, so that root motion has a parent to move.
    AnimatorTest() {
        WriteAsset("Stand.json", STAND);
        WriteAsset("Sink.json", SINK);
        WriteAsset("States.json", STATES);
        root = &Spawn(R"({"children": {"Model": {"components": {"Animator": {"states": "States"}},
                          "children": {"Skeleton": {"extends": "fighters/Skeleton"}}}}})");
        animator = root->GetInChildren<Animator>();
        events = &animator->Object().Add<EventRecorder>();
        RunFrames(1);
    }

    // Find gives null for an unknown name, so the name must be one that the skeleton has.
    SceneObject& Bone(std::string_view name) const { return *root->Find(name); }
    float HipHeight() const { return Bone("Hips").Position().y; }

    SceneObject* root;
    Animator* animator;
    EventRecorder* events;
};

// 2.125 s are 1 s of Sink, two rounds of Walk and 0.125 s of a third. Enter is marked once and
// comes with the first round alone, whereas Start returns at both seams, after End. With one
// frame, a single Advance has to make all twelve calls.
TEST_F(AnimatorTest, EventsComeOnceAndInOrderWhateverTheFrameLength) {
    for (const int frames : {1, 3, 8, 128}) {
        events->calls.clear();
        animator->CrossFade("Sink", 0.1f);
        for (int i = 0; i < frames; ++i) animator->Advance(2.125f / static_cast<float>(frames));

        EXPECT_THAT(events->calls, ElementsAre("Open 2", "Pause", "Close", "Done", "Enter", "Start", "Half", "End",
                                               "Start", "Half", "End", "Start"))
            << frames;
        EXPECT_EQ(animator->StateName(), "Walk");
        EXPECT_NEAR(animator->StateTime(), 0.125f, TOLERANCE);
    }
}

TEST_F(AnimatorTest, AnEventThatStopsTheAnimatorHoldsItsOwnPoseAndLosesNothing) {
    events->react = [&](std::string_view name) { animator->SetSpeed(name == "Pause" ? 0 : animator->Speed()); };
    animator->CrossFade("Sink", 0);
    // Pause sets the speed to 0 from inside this step, so the rest of it is dropped: the hips stay
    // at the 0.6 of 0.5 s, not at the 0.44 of 0.9 s.
    animator->Advance(0.9f);
    RunSeconds(1);
    EXPECT_THAT(events->calls, ElementsAre("Open 2", "Pause"));
    EXPECT_NEAR(HipHeight(), 0.6f, TOLERANCE);

    // Close was due at the same moment as Pause and is still owed, so it comes now. At speed 2 the
    // step of 0.125 s moves the clip by 0.25 s to 0.75 s, where the hips are at 0.5.
    animator->SetSpeed(2);
    animator->Advance(0.125f);
    EXPECT_THAT(events->calls, ElementsAre("Open 2", "Pause", "Close"));
    EXPECT_NEAR(HipHeight(), 0.5f, TOLERANCE);
}

TEST_F(AnimatorTest, AStateThatIsLeftMakesNoMoreCalls) {
    animator->CrossFade("Sink", 0);
    // Stops just short of Open at 0.25 s; if Sink ran on during the fade, its calls would show up.
    animator->Advance(0.24f);
    animator->CrossFade("Idle", 0.5f);
    RunSeconds(1);
    EXPECT_THAT(events->calls, IsEmpty());

    // Both ways out are taken from inside the first call, with most of a 5 s step still to go.
    // Disabling comes last because nothing in the loop switches the animator on again.
    const std::function<void()> exits[] = {[&] { animator->CrossFade("Idle", 0.5f); },
                                           [&] { animator->SetEnabled(false); }};
    for (const auto& exit : exits) {
        events->calls.clear();
        events->react = [&](std::string_view) { exit(); };
        animator->CrossFade("Sink", 0);
        animator->Advance(5);
        RunSeconds(1);
        EXPECT_THAT(events->calls, ElementsAre("Open 2"));
    }
}

TEST_F(AnimatorTest, AFadeTakesItsTimeAndCanBeInterruptedOrRestartedWithoutAJump) {
    animator->CrossFade("Duck", 0.4f);
    // Halfway through the fade the hips are midway between 0.8 and 0.4. Duck itself ended at 0.05
    // s and holds its last pose.
    animator->Advance(0.2f);
    EXPECT_NEAR(HipHeight(), 0.6f, TOLERANCE);

    animator->CrossFade("Sink", 0.2f);
    // A step of 0 poses the bones without moving time, which shows that the new fade starts from
    // the blended 0.6 and not from Duck's 0.4 or Sink's 0.8.
    animator->Advance(0);
    EXPECT_NEAR(HipHeight(), 0.6f, TOLERANCE);
    animator->Advance(0.25f);
    EXPECT_NEAR(HipHeight(), 0.7f, TOLERANCE);

    // Fading to the state that is already playing starts it again from 0: the pose holds at 0.7,
    // and Open comes a second time.
    animator->CrossFade("Sink", 0.2f);
    animator->Advance(0);
    EXPECT_NEAR(HipHeight(), 0.7f, TOLERANCE);
    animator->Advance(0.3f);
    EXPECT_THAT(events->calls, ElementsAre("Open 2", "Open 2"));
}

TEST_F(AnimatorTest, ASpinGoesAllTheWayRoundAndIsLeftTheShortWay) {
    animator->CrossFade("Spin", 0);
    animator->Advance(0.25f);
    EXPECT_NEAR(Bone("Hips").Forward().z, -1, TOLERANCE);

    animator->Advance(0.7f);
    // At 0.95 s the turn is 684 degrees, 36 short of two whole rounds, where forward z is about
    // 0.81. Unwinding all 684 degrees would show the back on the way.
    animator->CrossFade("Idle", 0.2f);
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames(1);
        EXPECT_GT(Bone("Hips").Forward().z, 0.8f);
    }
}

TEST_F(AnimatorTest, RootMotionMovesTheParentTheWayItFacesOnlyWhileItIsOn) {
    root->SetRotation(FromEuler({0, 270, 0}));
    animator->CrossFade("Walk", 0);
    animator->Advance(0.25f);
    EXPECT_EQ(root->Position(), Vec3(0));

    animator->SetApplyRootMotion(true);
    // Travel from before the switch is not made up for: the 1.125 s after it count, at 2 units a
    // second 2.25, along -X because root is turned by 270 degrees.
    animator->Advance(1.125f);
    EXPECT_LT(glm::distance(root->Position(), Vec3(-2.25f, 0, 0)), TOLERANCE);
    EXPECT_EQ(animator->Object().LocalPosition(), Vec3(0));
    // If the figure moved as well as its parent, the hips would be at -4.5.
    EXPECT_NEAR(Bone("Hips").Position().x, -2.25f, TOLERANCE);
}

TEST_F(AnimatorTest, RootMotionOfAFigureWithNoParentMovesTheFigureAndNothingElse) {
    Animator& lone = *Spawn(R"({"components": {"Animator": {"states": "States"}},
                                "children": {"Skeleton": {"extends": "fighters/Skeleton"}}})")
                          .Get<Animator>();
    RunFrames(1);
    lone.SetApplyRootMotion(true);
    lone.CrossFade("Walk", 0);
    lone.Advance(1);
    EXPECT_LT(glm::distance(lone.Object().Position(), 2.0f * FORWARD), TOLERANCE);
    EXPECT_EQ(root->Position(), Vec3(0)) << "the other figure was carried along";
}

// A foot that a cross-fade moves across the floor steps over it; the one that stays keeps to the floor.
TEST_F(AnimatorTest, AFootThatACrossFadeMovesOverTheFloorStepsAndTheOtherStaysDown) {
    animator->CrossFade("Idle", 0);
    animator->Advance(0.1f);
    const float floor = Bone("LeftFoot").Position().y;
    animator->CrossFade("Wide", 0.4f);
    // Wide differs from Idle in the right foot alone, at x 0.55 instead of 0.15. It is in mid-step
    // here, and down again once the fade is over.
    animator->Advance(0.2f);
    EXPECT_GT(Bone("RightFoot").Position().y, floor + 0.05f);
    EXPECT_NEAR(Bone("LeftFoot").Position().y, floor, TOLERANCE);
    animator->Advance(0.3f);
    EXPECT_NEAR(Bone("RightFoot").Position().y, floor, TOLERANCE);
}

TEST_F(AnimatorTest, ALeapDoesNotAddToTheHeightThatTheFigureIsCarriedTo) {
    animator->CrossFade("Leap", 0);
    // Of the pose's height of 1.3, 0.5 is leap. The hips end 0.8 above the greater of leap and
    // carried height: 0.5 + 0.8 = 1.3 for the first two, 2 + 0.8 = 2.8 for the last.
    for (const auto& [carried, hips] : {std::pair{0.0f, 1.3f}, {0.3f, 1.3f}, {2.0f, 2.8f}}) {
        root->SetPosition(UP * carried);
        RunFrames(1);
        EXPECT_NEAR(HipHeight(), hips, TOLERANCE);
    }
}

TEST_F(AnimatorTest, AMirroredStateUsesTheOtherLimbAndTheMirroredValue) {
    animator->CrossFade("SinkMirrored", 0);
    // Runs 2 s beyond the end of the clip, which shows that no calls of Walk follow here as they
    // do after Sink.
    animator->Advance(3);
    EXPECT_NEAR(Bone("LeftHand").Position().z, 0.5f, TOLERANCE);
    EXPECT_NEAR(Bone("RightHand").Position().z, 0, TOLERANCE);
    EXPECT_THAT(events->calls, ElementsAre("Open 3", "Pause", "Close", "Done"));
}

TEST_F(AnimatorTest, DisabledItLetsGoOfTheBonesAndComesBackWithoutABlend) {
    animator->CrossFade("Sink", 0);
    animator->Advance(0.9f);
    const Vec3 knee = Bone("LeftShin").LocalPosition();
    animator->SetEnabled(false);
    // At 0.9 s Sink has grown the hand to about 1.9, so letting go has to put the scale back.
    EXPECT_EQ(Bone("RightHand").LocalScale(), Vec3(1));

    Bone("Hips").SetLocalPosition({3, 0.1f, 0});
    Bone("LeftShin").SetLocalPosition({1, 1, 1});
    RunSeconds(1);
    EXPECT_NEAR(HipHeight(), 0.1f, TOLERANCE);

    animator->SetEnabled(true);
    // In spite of the fade of 1 s, the first frame shows Duck's 0.4 outright. The shin is back
    // exactly where it was before it was moved by hand.
    animator->CrossFade("Duck", 1);
    RunFrames(1);
    EXPECT_NEAR(HipHeight(), 0.4f, TOLERANCE);
    EXPECT_EQ(Bone("LeftShin").LocalPosition(), knee);
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    animator->CrossFade("Typo", 0);
    // Dance is refused at the call, so Typo stays current. Typo's own fault shows when a frame
    // reaches its event and the recorder returns false, hence the order of the two errors.
    animator->CrossFade("Dance", 0);
    RunFrames(2);
    EXPECT_EQ(animator->StateName(), "Typo");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Dance'"), HasSubstr("'Unknown'")));
}

TEST_F(AnimatorTest, AnAnimatorOfSpeedNoughtStandsStillAndANegativeSpeedIsRefused) {
    SceneObject& still = Spawn(R"({"components": {"Animator": {"states": "States", "speed": 0}},
                                  "children": {"Skeleton": {"extends": "fighters/Skeleton"}}})");
    RunFrames(5);
    EXPECT_EQ(still.Get<Animator>()->StateTime(), 0);
    EXPECT_THAT([&] { Spawn(R"({"components": {"Animator": {"states": "States", "speed": -1}}})"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("speed: must not be negative")));
}

TEST_F(AnimatorTest, FaultyAssetsAreRefused) {
    // Each pair is the body of the state Idle and a part of the complaint. A single key, for
    // instance, makes a clip of length 0, and an event at 2 s lies beyond the 1 s of Sink.
    const std::pair<std::string, std::string> cases[] = {
        {R"("next": "Gone", "clip": "Sink")", "no 'Gone'"},
        {R"("mirrored": true)", "clip: is missing"},
        {R"("clip": {"keys": [{"extends": "Stand"}]})", "must end after"},
        {R"("clip": {"keys": [{"extends": "Stand"}, {"time": 1}, {"time": 1}]})", "later than"},
        {R"("clip": {"keys": [{"time": 0}, {"time": 1}]})", "all four limbs"},
        {R"("clip": {"keys": [{"extends": "Stand", "RightHand": {"at": [0, 0, 0.5], "size": 0}}, {"time": 1}]})",
         "size: must be positive"},
        {R"("clip": {"extends": "Sink", "events": [{"time": 2, "call": "Late"}]})", "must lie between"},
        {R"("clip": {"extends": "Sink", "events": [{"time": 1, "call": "B"}, {"time": 0, "call": "A"}]})", "order"},
    };
    for (const auto& [state, complaint] : cases) {
        // The outer "states" is the Animator's field, filled in place instead of by a file name;
        // the inner one belongs to the asset. The six closing braces match the six opened before
        // the body.
        const std::string json = R"({"components": {"Animator": {"states": {"states": {"Idle": {)" + state + "}}}}}}";
        EXPECT_THAT([&] { Spawn(json); }, testing::ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
    EXPECT_THAT([&] { Spawn(R"({"components": {"Animator": {}}})"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("states: is missing")));
    EXPECT_THAT(
        [&] {
            Spawn(
                R"({"components": {"Animator": {"startState": "Gone", "states": {"states": {"Idle": {"clip": "Sink"}}}}}})");
        },
        testing::ThrowsMessage<AssetError>(HasSubstr("startState: is not one of the states")));
}

}  // namespace
}  // namespace vantor
