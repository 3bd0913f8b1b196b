/*
 * Runs the monetization package while the services answer from threads of their own, to bring out
 * races between those threads and the main one. Because their speed is unknown, the tests wait for
 * conditions and not for fixed times. One test plays through a session with ads, one floods the
 * analytics and the dispatcher from several threads, and one quits after a growing number of
 * frames.
 */
#include <chrono>
#include <thread>

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "support/ServicesTest.h"

namespace vantor {

namespace {

using namespace MonetizationServices;

/// The package with the services' threads running free. Nothing here depends on how fast they are.
class MonetizationThreaded : public ServicesTest {
protected:
    // Without latency the answers come as early as the threads allow. The million impressions lie
    // far beyond the 200 that a test below reports.
    MonetizationThreaded() {
        settings.latency = 0;
        WriteRemoteValues(R"({"Taichi_Enabled": true, "Taichi_AdImpressionCount": 1000000, "Taichi_MaxValue": 0.01})");
    }

    /// Runs frames of `seconds` each, and keeps the main thread busy with what the SDKs' threads also use.
    bool Await(const std::function<bool()>& condition, float seconds = 0.05f) {
        // A limit in frames and not in seconds. With the pause of 200 microseconds per frame,
        // giving up takes at least 20 seconds of real time.
        constexpr int MOST_FRAMES = 100'000;
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            if (condition()) return true;
            Analytics::SendEvent("busy", {{"frame", frame}});
            Remote::AddOrUpdateValue("busy", frame);
            RunFrames(1, seconds);
            // Real time has to pass for the other threads to get on, above all when `seconds` is 0
            // and the game's clock stands still.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // The assertion needs a function that returns void, and when it fails it leaves only this
    // helper and not the test that called it.
    void Start() {
        Launch(ServicePace::FreeRunning);
        StartPackage();

        // With the clock stopped, as the start-up gives the dependency check only a second.
        RunSeconds(0.2f);
        ASSERT_TRUE(Await(FirebaseAnalyticsNetwork::DependenciesAvailable, 0));
    }

    void TapWhenShown(std::string_view name) {
        ASSERT_TRUE(Await([&] { return IsShown(name); }));
        Tap(name);
    }
};

TEST_F(MonetizationThreaded, AWholeRunOnEitherNetwork) {
    settings.inEuropeanArea = true;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The amount of memory differs between the passes so that each network gets its turn.
    // Preferences last from one pass to the next, so the consent form is awaited only while no
    // answer is stored.
    for (const int memory : {4096, 1024}) {
        device.memoryMegabytes = memory;
        Start();
        Ads::ShowBanner();
        if (!Prefs().HasKey(TCF_PURPOSE_CONSENTS)) TapWhenShown("ConsentAccept");

        // Shared and captured by value, because the subscription may live longer than this pass of
        // the loop; atomic, because the event can be raised on another thread.
        const auto earnedElsewhere = std::make_shared<std::atomic<int>>(0);
        AnalyticsManager::OnAdRevenuePaidEvent().Subscribe([=](const AdRevenueInfo& info) {
            if (info.AdFormat == AdFormat::Rewarded && std::this_thread::get_id() != mainThread) ++*earnedElsewhere;
        });
        int callbacks = 0;
        // Counts only calls on the main thread. A callback delivered elsewhere would leave the
        // number short, and the wait for it would fail.
        const auto count = [&] { callbacks += std::this_thread::get_id() == mainThread; };

        ASSERT_TRUE(Await(Ads::HasRewarded));
        Ads::ShowRewarded(count, "reward");
        ASSERT_TRUE(Await([&] { return IsShown("Reward earned!"); }));
        Tap("AdInstall");
        Tap("AdClose");
        ASSERT_TRUE(Await([&] { return callbacks == 1 && Ads::HasInterstitial(); }));
        AdsManager::ShowInterstitial("between", count);
        TapWhenShown("AdClose");
        ASSERT_TRUE(Await([&] { return callbacks == 2; }));

        // Eleven seconds of game time in frames of 0.1 s. Coming back from the background must
        // then bring up an ad that can be closed.
        RunFrames(110, 0.1f);
        engine->SetInBackground(true);
        engine->SetInBackground(false);
        TapWhenShown("AdClose");
        TapWhenShown("AdBanner");

        // Exactly one rewarded payment, and it was reported away from the main thread, which shows
        // that the pass really did cross threads.
        EXPECT_EQ(*earnedElsewhere, 1);
        EXPECT_GE(CountCalls("EventAnalytics", "LogEvent", {{"name", "custom_ad_impression"}}), 2);
    }
}

TEST_F(MonetizationThreaded, NoReportOrActionIsLostAmongManyThreads) {
    constexpr int THREADS = 4;
    constexpr int REPORTS_EACH = 50;
    Start();
    ASSERT_TRUE(Await([] { return Ads::HasRewarded() && Remote::GetRemoteValue<bool>("Taichi_Enabled"); }));

    // Sized before the threads start and never resized, since each thread keeps a reference to its
    // own element. The threads are declared later and so are joined before the vector goes.
    std::vector<int> handled(THREADS);
    std::vector<std::jthread> threads;
    for (int& next : handled) {
        threads.emplace_back([&next] {
            for (int i = 0; i < REPORTS_EACH; ++i) {
                AnalyticsManager::ReportAdRevenue({AdFormat::Banner, "Admob", "source", "unit", "USD", 0.25, "none"});
                // Thread `next` belongs to queues its numbers in order, and the check demands that
                // they are handled in that order. No lock is needed, as the dispatched actions do
                // the counting and the queuing thread never touches the number.
                Dispatcher::Add([&next, i] { EXPECT_EQ(next++, i); });
            }
        });
    }
    ASSERT_TRUE(Await([&] { return std::ranges::count(handled, REPORTS_EACH) == THREADS; }));
    EXPECT_EQ(Prefs().GetInt("ImpressionCount"), THREADS * REPORTS_EACH);
    // 4 threads with 50 reports each make 200, and 200 times 0.25 is 50. A quarter is exact in
    // binary, so the sum does not depend on the order of the reports.
    EXPECT_EQ(Prefs().GetString("revenue_add_OnImpression"), "50");
}

TEST_F(MonetizationThreaded, QuittingAtAnyMomentLeavesNoCallbackRunning) {
    // Quits after 0 to 4.9 seconds of game time in steps of 0.1, so the end falls into different
    // stages of the start-up.
    for (int frames = 0; frames < 50; ++frames) {
        Launch(ServicePace::FreeRunning);
        Ads::ShowBanner();
        StartPackage();
        RunFrames(frames, 0.1f);
        bool rewarded = false;
        // The callback refers to a local of this pass, so one that ran after the quit would write
        // to a variable that no longer exists.
        Ads::ShowRewarded([&] { rewarded = true; }, "cut_short");
        RunFrames(1);
        QuitApp();
        EXPECT_FALSE(rewarded);
    }
}

}  // namespace

}  // namespace vantor
