/*
 * Runs tweens through an engine stepped by hand and checks what they leave behind: the last value,
 * an object's place or scale, the callbacks called and the errors logged. A test starts tweens on
 * a scene object or on the fixture itself, passes time with RunSeconds or RunFrames, and then
 * looks at the result. The moment at which a tween is killed or its target destroyed, between two
 * such runs, decides what the later checks may expect.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Enum.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using TweensTest = EngineTest;

TEST(EaseTest, EveryCurveRunsFromNoughtToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        // Neighbouring samples lie 0.001 apart and may differ by 0.02, so a slope of up to about
        // 20 passes, while a gap of more than 0.02 between two pieces of a curve fails.
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << NameOf(ease) << step;
        }
    }
}

TEST_F(TweensTest, WaitsOutItsDelayThenStartsStepsAndCompletesOnce) {
    float value = -1;
    std::string calls;
    // After 0.4 s the delay still holds, and -1 lies outside 10 to 20, so an early step would
    // show. After 1.0 s the tween is 0.5 s into its one second: 10 + 0.5 * 10 = 15.
    Tweens::Value(*this, 10.0f, 20, 1, [&value](float step) { value = step; })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&calls] { calls += "start "; })
        .OnComplete([&calls] { calls += "end"; });
    RunSeconds(0.4f);
    EXPECT_EQ(value, -1);
    RunSeconds(0.6f);
    EXPECT_NEAR(value, 15, 0.2f);
    RunSeconds(2);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(calls, "start end");
}

TEST_F(TweensTest, OneOfNoLengthEndsInItsFirstFrameHoweverShort) {
    SceneObject& object = NewObject();
    bool completed = false;
    Tweens::Move(object, RIGHT, 0).OnComplete([&completed] { completed = true; });
    // The frame itself takes no time either, so the tween has to end by having no length, not by
    // time going past it.
    RunFrames(1, 0);
    EXPECT_EQ(object.LocalPosition(), RIGHT);
    EXPECT_TRUE(completed);
}

TEST_F(TweensTest, OnlyARealTimeTweenRunsInAPause) {
    SceneObject& paused = NewObject();
    SceneObject& running = NewObject();
    Time::SetScale(0);
    Tweens::Move(paused, RIGHT, 0.2f);
    Tweens::Move(running, RIGHT, 0.2f).InRealTime();
    RunSeconds(1);
    EXPECT_EQ(paused.LocalPosition(), Vec3(0));
    EXPECT_EQ(running.LocalPosition(), RIGHT);
}

TEST_F(TweensTest, EndsWithoutCompletingWhenKilledOrItsTargetDies) {
    SceneObject& doomed = NewObject();
    SceneObject& killed = NewObject();
    const auto fail = [] { FAIL() << "completed"; };
    const Tween orphan = Tweens::Move(doomed, RIGHT, 1).OnComplete(fail);
    Tweens::Move(killed, RIGHT, 1).OnComplete(fail);
    // This one kills its own target's tweens from inside its step, in the very frame that would
    // complete it; the completion must still not be called.
    Tweens::Run(*this, 0, [this](float) { Tweens::Kill(*this); }).OnComplete(fail);
    RunSeconds(0.5f);

    doomed.Destroy();
    Tweens::Kill(killed);
    const Vec3 stoppedAt = killed.LocalPosition();
    RunSeconds(1);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(killed.LocalPosition(), stoppedAt);
}

TEST_F(TweensTest, OneThatHasEndedInAnyWayLetsGoOfWhatItsCallbacksHold) {
    SceneObject& doomed = NewObject();
    SceneObject& killed = NewObject();
    // Each lambda holds a copy of the pointer. The count is back at 1 only when the tween that
    // completed, the orphaned one and the killed one have all dropped theirs.
    const auto held = std::make_shared<int>();
    Tweens::Run(*this, 0.2f, [held](float) {});
    Tweens::Move(doomed, RIGHT, 1).OnComplete([held] {});
    Tweens::Move(killed, RIGHT, 1).OnComplete([held] {});
    RunSeconds(0.5f);
    doomed.Destroy();
    Tweens::Kill(killed);
    RunFrames(2);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweensTest, PunchesAndShakesLeaveNoDriftEvenWhenCutShort) {
    SceneObject& object = NewObject();
    object.SetLocalPosition(UP);
    // Each round cuts off the one before after 4 frames, with the object away from rest. If a new
    // tween took that place for its rest, the offsets would add up and the exact comparisons at
    // the end would fail.
    for (int i = 0; i < 3; ++i) {
        Tweens::Kill(object);
        Tweens::PunchScale(object, Vec3(0.3f), 0.4f, 5, 0.5f);
        Tweens::ShakePosition(object, 0.4f, 8, 15);
        RunFrames(4);
        EXPECT_GT(object.LocalScale().x, 1.2f);
        EXPECT_GT(glm::distance(object.LocalPosition(), UP), 1);
    }
    RunSeconds(1);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.LocalPosition(), UP);
}

// Two swings and the way home, a third of the time each. A punch goes out by the whole punch, then back past rest by
// half of it times the elasticity; a shake goes out by its whole strength, then across to half of it on the far side.
TEST_F(TweensTest, APunchAndAShakeSwingOutAndBackInEqualSharesOfTheirTime) {
    SceneObject& punched = NewObject();
    SceneObject& shaken = NewObject();
    Tweens::PunchScale(punched, Vec3(0.4f), 0.3f, 5, 0.5f).SetEase(Ease::Linear);
    Tweens::ShakePosition(shaken, 0.3f, 2, 5, 0);
    RunFrames(6);
    const Vec3 out = shaken.LocalPosition();
    EXPECT_NEAR(glm::length(out), 2, 0.01f);
    // The punch reaches 1 + 0.4 = 1.4, then 1 - 0.4 * 0.5 * 0.5 = 0.9, then 1. Six frames make up
    // the 0.1 s of one share.
    for (const auto& [size, place] : {std::pair{1.4f, out}, {0.9f, out * -0.5f}, {1.0f, Vec3(0)}}) {
        EXPECT_NEAR(punched.LocalScale().x, size, 0.01f);
        EXPECT_NEAR(glm::distance(shaken.LocalPosition(), place), 0, 0.01f);
        RunFrames(6);
    }
}

TEST_F(TweensTest, ARoutineCanAwaitOne) {
    struct Walker final : Component {
        void OnCreate() override { Start(Walk()); }
        Routine Walk() {
            co_await Tweens::Move(Object(), RIGHT, 0.2f);
            // This goal is reckoned from where the object stands once the first move has ended, so
            // it comes to RIGHT + UP only if the await really waited.
            co_await Tweens::Move(Object(), Object().LocalPosition() + UP, 0.2f);
        }
    };
    SceneObject& object = NewObject();
    object.Add<Walker>();
    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition(), RIGHT + UP);
}

TEST_F(TweensTest, OneThatThrowsIsLoggedOnceAndTheOthersGoOn) {
    SceneObject& object = NewObject();
    // A tween kept on after its step threw would log again in each later frame of the half second.
    Tweens::Run(object, 1, [](float) { throw std::runtime_error("broken"); });
    Tweens::Move(object, RIGHT, 0.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(object.LocalPosition(), RIGHT);
}

}  // namespace
}  // namespace vantor
