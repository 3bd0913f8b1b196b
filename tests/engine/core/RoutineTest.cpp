/*
 * Starts coroutines on a Probe and steps frames by hand to see when they advance, wait, stop and
 * fail. Progress shows in count, in the trace, and in handle, which turns false once its routine
 * is over. Where one routine awaits another, the tests check that a stop or an exception takes the
 * whole chain with it.
 */
#include <gmock/gmock.h>

#include "engine/core/Probe.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

struct RoutineTest : EngineTest {
    // Quits while trace and count still exist, since the members are destroyed after this body.
    ~RoutineTest() override { QuitApp(); }

    /// Counts its passes for ever. `witness` shows whether its frame still exists.
    Routine Count([[maybe_unused]] std::shared_ptr<int> witness = {}) {
        // The wait is the loop's step, so the first pass counts at once: n frames later the count
        // is n + 1.
        for (;; co_await NextFrame()) ++count;
    }

    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    // Declared before host, whose initialiser binds a reference to it.
    std::string trace;
    Probe& host = NewObject().Add<Probe>(trace);
    int count = 0;
    RoutineHandle handle;
};

TEST_F(RoutineTest, GameSecondsAreScaledAndRealSecondsAreNot) {
    Time::SetScale(0.5f);
    host.Start(CountAfter(Seconds(1)));
    host.Start(CountAfter(RealSeconds(1)));
    // The frames add up to 59, 60, 119 and 120: the real second ends at frame 60 and the game
    // second, at half speed, at 120.
    for (const auto& [frames, expected] : {std::pair{59, 0}, {1, 1}, {59, 1}, {1, 2}}) {
        RunFrames(frames);
        EXPECT_EQ(count, expected);
    }
}

TEST_F(RoutineTest, OneStartedInAnUpdateRunsAtOnceAndNotAgainThatFrame) {
    host.onHook = [&](const std::string& hook) {
        if (hook == "update" && !handle) handle = host.Start(Count());
    };
    RunFrames(1);
    EXPECT_EQ(count, 1);
    RunFrames(1);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, WaitsForConditionsOtherRoutinesAndTheEndOfTheFrame) {
    bool open = false;
    engine->OnDraw.Subscribe(this, [&] { trace += "draw "; });
    // Kept in a named variable because a coroutine lambda's captures stay in the lambda object,
    // which must outlive the routine.
    const auto sequence = [&]() -> Routine {
        co_await Until([&] { return open; });
        co_await CountAfter(NextFrame());
        co_await host.Start(CountAfter(NextFrame()));
        co_await EndOfFrame();
        trace += "done";
    };
    handle = host.Start(sequence());
    RunFrames(3);
    EXPECT_EQ(count, 0);
    open = true;
    ASSERT_TRUE(RunUntil([&] { return !handle; }));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(trace, testing::EndsWith("draw done"));
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
    const auto witness = std::make_shared<int>();
    const auto outer = [&]() -> Routine { co_await Count(witness); };
    handle = host.Start(outer());
    host.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(count, 3);

    host.Object().SetActive(false);
    EXPECT_FALSE(host.Start(Count()));
    host.Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(witness.use_count(), 1) << "the awaited routine's frame went with it";
}

TEST_F(RoutineTest, OneThatIsStoppedFromInsideRunsOnToItsNextWait) {
    const std::function<void()> stoppers[] = {
        [&] { handle.Stop(); },
        [&] { host.Restart(handle, CountAfter(Seconds(100))); },
        [&] { host.Object().SetActive(false); },
    };
    // Deactivation comes last, as an inactive host would refuse the next routine.
    for (const auto& stop : stoppers) {
        count = 0;
        const auto suicidal = [&]() -> Routine {
            const std::string local(100, 'x');
            co_await NextFrame();
            stop();
            count += static_cast<int>(local.size());
            // The condition already holds, so nothing but the stop keeps the routine from going on
            // to set -1.
            co_await Until([] { return true; });
            count = -1;
        };
        host.Restart(handle, suicidal());
        RunFrames(3);
        EXPECT_EQ(count, 100);
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    int polls = 0;
    const std::function<Routine()> throwers[] = {
        []() -> Routine {
            co_await NextFrame();
            throw std::runtime_error("boom");
        },
        [&]() -> Routine {
            co_await Until([&polls] {
                // The first poll lets the wait begin, so the exception comes from a later one.
                if (++polls > 1) throw std::runtime_error("boom");
                return false;
            });
        },
    };
    for (const auto& thrower : throwers) {
        const auto outer = [&]() -> Routine {
            co_await thrower();
            ++count;
        };
        handle = host.Start(outer());
        RunFrames(2);
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(handle);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("boom")));
    }
}

}  // namespace
}  // namespace vantor
