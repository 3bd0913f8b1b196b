/*
 * Tests the small tools beneath the monetization package: the dispatcher's queue, two lists of
 * delayed actions, typed preferences, log sinks and toasts. Most actions only append a letter to a
 * shared string, so the order in which they ran can be read from it. Time is moved by hand,
 * through the clock or through frames of a set length, and nothing runs until a test calls `Tick`.
 */
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "monetization/support/ConcurrentActions.h"
#include "monetization/support/Loggers.h"
#include "monetization/support/MobileToast.h"
#include "monetization/support/ThreadDispatcher.h"
#include "support/ServicesTest.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace vantor {

namespace {

using MonetizationPreferences::Preferences;

class SupportTest : public ServicesTest {
protected:
    // The returned action writes to the fixture, so it must not be run after the test has ended.
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(SupportTest, TheDispatcherKeepsOrderAndOutlivesAnActionThatThrows) {
    Launch();
    // Queued first, but its letter comes last: `c` joins the queue only when this action runs, and
    // by then `a` and `b` are already in line.
    ThreadDispatcher::Enqueue([&] { ThreadDispatcher::Enqueue(Note('c')); });
    ThreadDispatcher::Enqueue(Note('a'));
    // Calling an empty `std::function` throws, so the queue has to cope with one without losing
    // the actions behind it.
    ThreadDispatcher::Enqueue({});
    ThreadDispatcher::Enqueue([] { throw std::runtime_error("abc"); });
    // Not derived from `std::exception`, so it has no message of its own and is reported under a
    // fixed text.
    ThreadDispatcher::Enqueue([] { throw 7; });
    ThreadDispatcher::Enqueue(Note('b'));
    ThreadDispatcher::GetTickable().Tick();
    ThreadDispatcher::GetTickable().Tick();

    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(CountLogged("[Dispatcher] Exception > Message : abc, StackTrace : "), 1);
    EXPECT_EQ(CountCalls("AppMetrics", "ReportUnhandledException", {{"message", "abc"}}), 1);
    EXPECT_EQ(CountCalls("AppMetrics", "ReportUnhandledException", {{"message", "unknown exception"}}), 1)
        << "and what is thrown that is no exception";

    // A broken asset stops the game, as it does wherever it is met.
    ThreadDispatcher::Enqueue([] { throw AssetError("ads/Broken.json: unit: is missing"); });
    // Unlike the exceptions above, which were reported and passed over, this one must put the
    // engine into its failed state.
    ThreadDispatcher::GetTickable().Tick();
    EXPECT_TRUE(Engine::Current().HasFailed());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ads/Broken.json: unit: is missing"});
}

TEST_F(SupportTest, DelayedActionsFollowTheClockAndTheNewestRunsFirst) {
    // The clock stands at 0.5, 2, 3 and 12 s in turn. At 2 s both `a` (due at 1) and `b` (due at
    // 1.5) are ready, and the one added later runs first, giving `ba`. The last step shows that
    // nothing runs twice.
    PerformantParallelActions actions;
    actions.AddAction(Note('a'), 1, "");
    actions.AddAction(Note('c'), 3, "Named");
    actions.AddAction(Note('b'), 1.5f, "");
    actions.AddAction({}, 1, "Empty");
    for (const auto& [seconds, expected] : {std::pair(0.5, ""), {1.5, "ba"}, {1, "bac"}, {9, "bac"}}) {
        clock.Advance(seconds);
        actions.Tick();
        EXPECT_EQ(notes, expected);
    }
    EXPECT_TRUE(Logged("[SDK] Invoking action 'Named', Elapsed 3000 milliseconds"));
    // The two lines are the adding and the invoking of `Named`. Actions without a name leave no
    // such line, and neither does the empty one, although it has a name.
    EXPECT_EQ(CountLogged("action '"), 2);
}

TEST_F(SupportTest, BothActionListsDropAnActionThatThrowsAndLetOneAddOthers) {
    PerformantParallelActions live;
    ConcurrentActions obsolete;
    // Both lists are driven through their common interface, so they must agree on this behaviour
    // even though they measure time differently.
    for (IDelayedActionService* actions : std::initializer_list<IDelayedActionService*>{&live, &obsolete}) {
        notes.clear();
        actions->AddAction([] { throw std::runtime_error("once"); }, 0, "");
        // Here the exception reaches the caller, unlike in the dispatcher. The action must be gone
        // all the same, or the next `Tick` would throw again.
        EXPECT_THROW(actions->Tick(), std::runtime_error);

        // Adding twenty actions from inside a running one makes the list grow while it is being
        // walked. They have no delay, yet must wait for the next `Tick`.
        const auto addMany = [&] {
            for (int i = 0; i < 20; ++i) actions->AddAction(Note('x'), 0, "");
        };
        actions->AddAction(addMany, 0, "");
        actions->Tick();
        EXPECT_EQ(notes, "");
        actions->Tick();
        EXPECT_EQ(notes, std::string(20, 'x'));
    }
}

TEST_F(SupportTest, TheObsoleteListCountsGameTime) {
    ConcurrentActions actions;
    actions.AddAction(Note('a'), 0.15f, "");
    // Counted in game time the frames add up to 0.1, 0.1 and 0.2 s, so the delay of 0.15 s is over
    // only at the third. Real time would have reached 0.2 s at the second, where the scale is 0.
    for (const auto& [scale, expected] : {std::pair(1.0f, ""), {0, ""}, {1, "a"}}) {
        Time::SetScale(scale);
        RunFrames(1, 0.1f);
        actions.Tick();
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(SupportTest, PreferencesGiveTheDefaultOnlyWhileTheKeyIsAbsent) {
    // Three views of one key with different types, so that what one stores can be read through the
    // others.
    const Preferences<bool> flag("key", true);
    const Preferences<std::int64_t> wide("key", 5);
    const Preferences<double> unsupported("key", 2.5);
    // Stores nothing for a type that is not supported: all three views still give their defaults
    // afterwards.
    unsupported.Set(1);
    EXPECT_EQ(std::tuple(flag.Get(), wide.Get(), unsupported.Get()), std::tuple(true, 5, 2.5));

    // The key now exists but holds no number, so the views give false and zero and no longer their
    // defaults.
    Prefs().SetString("key", "abc");
    EXPECT_EQ(std::tuple(flag.Get(), wide.Get(), unsupported.Get()), std::tuple(false, 0, 0));

    // Lies beyond the range of 32 bits, so it can survive only if it is not stored as a plain
    // `int`; the next check finds it as text.
    wide.Set(-9'000'000'000);
    EXPECT_EQ(wide.Get(), -9'000'000'000);
    EXPECT_EQ(Preferences<std::string>("key", "").Get(), "-9000000000");
    flag.Set(true);
    EXPECT_EQ(Prefs().GetInt("key"), 1);
}

TEST_F(SupportTest, SinksTagTheirLinesAndAToastNeedsAnActivity) {
    MonetizationLoggerEditor().LogWarning(Tag::AppCycle, "abc");
    // The braces must come out as they are and not be taken for a placeholder of a format string.
    MonetizationLoggerIOS().LogError(Tag::ATT, "{}");
    EXPECT_TRUE(Logged("[AppCycle] abc"));
    EXPECT_TRUE(Logged("[Monetization] [ATT] {}"));

    // Without an activity there is nothing to show a toast on, so the request is dropped with a
    // line in the log.
    device.hasActivity = false;
    MobileToast::Show("unseen", false);
    EXPECT_TRUE(device.toasts.empty());
    EXPECT_TRUE(Logged("AndroidToastService: currentActivity is null"));
}

}  // namespace

}  // namespace vantor
