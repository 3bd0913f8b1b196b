/*
 * Checks the cycle of completed levels that ends in a hero offer, and the lookup of a multiplier
 * by angle. Create spawns the service with a queue of offers, which by default holds First and
 * then Last. RecordLevelComplete fills the cycle, ResetCycle empties it and moves on in the queue,
 * and both positions are saved so that a later launch can pick them up.
 */
#include "progression/RewardProgressService.h"

#include "engine/core/PreferenceStore.h"
#include "progression/HeroUnlockConfig.h"
#include "progression/MultiplierZone.h"
#include "progression/ProgressionTypes.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class RewardProgressServiceTest : public EngineTest {
protected:
    RewardProgressServiceTest() {
        RegisterProgressionTypes(types);
        for (const char* file : {"First.json", "Last.json"}) WriteAsset(file, R"({"type": "HeroUnlockConfig"})");
    }

    RewardProgressService& Create(const std::string& queue = R"(["First", "Last"])") {
        return *Spawn(R"({"components": {"RewardProgressService": {"_unlockQueue": )" + queue + "}}}")
                    .Get<RewardProgressService>();
    }
};

TEST_F(RewardProgressServiceTest, TheFifthLevelCompletesACycleThatSpansARestart) {
    RewardProgressService& before = Create();
    for (int level = 1; level <= 4; ++level) EXPECT_FALSE(before.RecordLevelComplete());
    RestartApp();

    // The service is created again after the restart, so its four levels can come only from the
    // save: 4 of 5 gives 0.8.
    RewardProgressService& after = Create();
    std::string offered;
    after.OnCycleComplete.Subscribe(this, [&offered](const HeroUnlockConfig* offer) { offered += offer->Name(); });
    EXPECT_FLOAT_EQ(after.FillAmount(), 0.8f);
    EXPECT_TRUE(after.RecordLevelComplete());
    // Without a ResetCycle the cycle stays full, so a further level raises the event again with
    // the same offer and the fill does not pass 1.
    EXPECT_TRUE(after.RecordLevelComplete()) << "an offer left open comes again";
    EXPECT_EQ(after.FillAmount(), 1);
    EXPECT_EQ(offered, "FirstFirst");
}

TEST_F(RewardProgressServiceTest, EachResetMovesOnAndTheLastOfferRepeats) {
    RewardProgressService& progress = Create();
    // The queue has two entries: the first reset moves from index 0 to 1, and the second stays at
    // 1 because there is nothing after it.
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_TRUE(progress.DebugForceComplete());
        EXPECT_EQ(progress.FillAmount(), 1);
        progress.ResetCycle();
        EXPECT_EQ(progress.LevelsCompletedInCycle(), 0);
        // On disk at the end of its frame, so that a player who turns the offer down and quits at once keeps that.
        RunFrames(1);
        const PreferenceStore disk(DataFolder());
        // The default of -1 tells a saved zero from a key that was never written.
        EXPECT_EQ(disk.GetInt(RewardProgressService::PROGRESS_KEY, -1), 0);
        EXPECT_EQ(disk.GetInt(RewardProgressService::QUEUE_KEY, -1), 1);
    }
    EXPECT_EQ(CountLogged("Cycle reset. Next config index: 1 (Last)"), 2);
    RestartApp();
    EXPECT_EQ(Create().CurrentConfig()->Name(), "Last");
}

TEST_F(RewardProgressServiceTest, CopesWithWildSavesAndAnEmptyQueue) {
    // A negative save counts as zero, so one more level gives 1 of 5. The largest integer counts
    // as a full cycle, and adding a level must not overflow it. The queue index is brought into
    // range too, so a reset ends on Last in both cases.
    for (const int stored : {-7, std::numeric_limits<int>::max()}) {
        RestartApp();
        Prefs().SetInt(RewardProgressService::PROGRESS_KEY, stored);
        Prefs().SetInt(RewardProgressService::QUEUE_KEY, stored);
        RewardProgressService& progress = Create();
        EXPECT_EQ(progress.RecordLevelComplete(), stored > 0);
        EXPECT_FLOAT_EQ(progress.FillAmount(), stored > 0 ? 1 : 0.2f);
        progress.ResetCycle();
        EXPECT_EQ(progress.CurrentConfig()->Name(), "Last");
    }
    RestartApp();
    // With no offers a reset must still finish, and the log names none.
    Create("[]").ResetCycle();
    EXPECT_TRUE(Logged("(none)"));
}

TEST(MultiplierZoneTest, TheEarlierZoneWinsABoundaryAndAGapPaysOnce) {
    // Each zone is a multiplier with its lowest and highest angle, both included. At -36 two zones
    // meet and the one listed first wins, giving 2; -6 lies in the gap between -12 and 0, and 61
    // is past the end, so both give 1.
    const MultiplierZone zones[] = {{2, -60, -36}, {3, -36, -12}, {5, 0, 60}};
    const std::pair<float, int> cases[] = {{-60, 2}, {-36, 2}, {-35, 3}, {-6, 1}, {60, 5}, {61, 1}};
    for (const auto& [angle, multiplier] : cases) EXPECT_EQ(MultiplierAt(zones, angle), multiplier) << angle;
}

}  // namespace
}  // namespace vantor
