/*
 * Checks the two fills of a health bar: "Front", which takes on new health at once, and "Trail",
 * which lags behind a loss and then drains down to it. `Spawned` must come first in each test,
 * because it sets the maximum and keeps the object in `_bar`, which `Fill` reads.
 */
#include "frontend/widgets/HealthBar.h"

#include "engine/ui/Image.h"
#include "frontend/FrontendTest.h"

namespace vantor {
namespace {

class HealthBarTest : public FrontendTest {
protected:
    /// The shipped bar with its own `HealthBar` fields, full, out of 100.
    HealthBar& Spawned(const std::string& fields) {
        SceneObject& bar =
            Spawn(R"({"extends": "ui/widgets/HealthBar", "components": {"HealthBar": {)" + fields + "}}}");
        bar.Get<HealthBar>()->SetMaxHealth(100);
        _bar = &bar;
        return *bar.Get<HealthBar>();
    }

    float Fill(std::string_view part) const { return _bar->Find(part)->Get<Image>()->FillAmount(); }

    SceneObject* _bar = nullptr;
};

TEST_F(HealthBarTest, TheTrailWaitsAsLongAsItsAssetSaysAndDrainsAtItsSpeedUntilRefilled) {
    HealthBar& bar = Spawned(R"("_drainDelay": 1, "_drainSpeed": 0.25)");
    bar.SetHealth(50);
    EXPECT_EQ(Fill("Front"), 0.5f);
    RunSeconds(0.95f);
    // The trail holds for 1 second, then loses 0.25 a second: still full at 0.95, about 0.75 at
    // 2.0, and stopped at the new health of 0.5 by 3.1.
    EXPECT_EQ(Fill("Trail"), 1);
    RunSeconds(1.05f);
    EXPECT_NEAR(Fill("Trail"), 0.75f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Fill("Trail"), 0.5f);

    bar.SetHealthInstant(100);
    EXPECT_EQ(Fill("Front"), 1);
    EXPECT_EQ(Fill("Trail"), 1);
}

TEST_F(HealthBarTest, OnlyALossJoltsTheBarBackToItsPlaceAndAHiddenOneLeavesItsTrail) {
    HealthBar& bar = Spawned("");
    const Vec3 rest = _bar->LocalPosition();
    bar.SetHealth(50);
    RunFrames(3);
    EXPECT_NE(_bar->LocalPosition(), rest);
    bar.SetHealth(40);  // a second blow in the middle of the jolt
    RunFrames(3);
    EXPECT_NE(_bar->LocalPosition(), rest);
    RunSeconds(1);
    // A second jolt that took the displaced position for its resting place would leave the bar off
    // its spot here.
    EXPECT_EQ(_bar->LocalPosition(), rest);
    bar.SetHealth(80);
    RunFrames(3);
    EXPECT_EQ(_bar->LocalPosition(), rest);
    bar.SetHealth(80);
    RunFrames(3);
    EXPECT_EQ(_bar->LocalPosition(), rest) << "nor does the same health again";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Fill("Trail"), 0.8f);

    _bar->SetActive(false);
    bar.SetHealth(20);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Fill("Front"), 0.2f);
    EXPECT_FLOAT_EQ(Fill("Trail"), 0.8f);
}

TEST_F(HealthBarTest, ABarWithoutATrailStillShowsTheHealth) {
    HealthBar& bar = Spawned(R"("_healthDownImage": null)");
    bar.SetHealth(50);
    RunSeconds(1.5f);
    EXPECT_EQ(Fill("Front"), 0.5f);
}

}  // namespace
}  // namespace vantor
