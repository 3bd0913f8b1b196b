/*
 * Checks that the daily reward pays once per calendar day, keeps its place in the week across
 * restarts and copes with damaged saves. Launch starts the app again with a currency service and a
 * reward service, and Claim is given the week that the fixture fills in. State passes between
 * launches only through the saved preferences, while the tests move the days along with the
 * fixture's clock.
 */
#include "progression/DailyRewardService.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "engine/core/PreferenceStore.h"
#include "progression/DailyRewardDefinition.h"
#include "progression/PlayerCurrencyService.h"
#include "progression/ProgressionTypes.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

constexpr double DAY = 24 * 60 * 60;

class DailyRewardServiceTest : public EngineTest {
protected:
    DailyRewardServiceTest() {
        int amount = 0;
        // The assignment yields the running total, so the days pay 100, 200 and so on up to 700,
        // and an amount alone tells which day was paid.
        for (DailyRewardEntry& day : week.Days) day.CurrencyAmount = amount += 100;
    }

    DailyRewardService& Launch() {
        RestartApp();
        NewObject().Add<PlayerCurrencyService>();
        return NewObject().Add<DailyRewardService>();
    }

    DailyRewardDefinition week;
};

TEST_F(DailyRewardServiceTest, PaysOnceADayAndGoesRoundTheWeekWhateverDaysAreMissed) {
    for (const int amount : {100, 200, 300, 400, 500, 600, 700, 100}) {
        auto& service = Launch();
        const int today = service.TodayIndex();
        EXPECT_EQ(service.Claim(week), amount);
        // A claim leaves today's index on the day just paid, although the index written to disk
        // has already moved on to the next one.
        EXPECT_EQ(service.TodayIndex(), today);
        EXPECT_EQ(service.Claim(week), DailyRewardService::NO_CLAIM);
        EXPECT_FALSE(Launch().CanClaimToday());
        // Four days pass after the third claim, yet the next one pays 400: missed days neither
        // skip a reward nor restart the week.
        clock.Advance(amount == 300 ? 4 * DAY : DAY);
    }
    // The full week gives 2800 and the eighth claim, back on the first day, another 100.
    EXPECT_EQ(PlayerCurrencyService::Instance()->Balance(), 2900);
}

TEST_F(DailyRewardServiceTest, TheClaimReachesTheDiskInTheSameFrameAsItsCoins) {
    Launch().Claim(week);
    RunFrames(1);

    const PreferenceStore onDisk(DataFolder());
    EXPECT_EQ(onDisk.GetInt("PlayerCoins"), 100);
    EXPECT_EQ(onDisk.GetInt("DailyReward_DayIndex"), 1);
    EXPECT_EQ(onDisk.GetString("DailyReward_LastClaimDate"), "2026-03-14T00:00:00.0000000+00:00");
}

TEST_F(DailyRewardServiceTest, CopesWithWhateverIsStored) {
    // An index outside the week wraps round: 9 becomes 2 and pays 300, -1 becomes 6 and pays 700,
    // -14 becomes 0 and pays 100. An unreadable date counts as no claim, and one second before
    // midnight belongs to the day before.
    const struct {
        int index;
        const char* lastClaim;
        int paid;
    } cases[] = {
        {9, "", 300},
        {-1, "yesterday", 700},
        {-14, "2026-03-13T23:59:59.0000000+00:00", 100},
        {0, "2026-03-20T00:00:00.0000000+00:00", DailyRewardService::NO_CLAIM},  // the clock was put back
    };
    for (const auto& [index, lastClaim, paid] : cases) {
        Prefs().SetInt(DailyRewardService::DAY_INDEX_KEY, index);
        Prefs().SetString(DailyRewardService::LAST_CLAIM_KEY, lastClaim);
        EXPECT_EQ(Launch().Claim(week), paid) << index << " " << lastClaim;
    }
}

TEST_F(DailyRewardServiceTest, AWeekMayGiveADayOfNoCoinsButNotOneOfLessThanNone) {
    RegisterProgressionTypes(types);
    // Writes a full week whose first day pays firstDay and whose other days pay 50, and returns
    // the name under which to load it.
    const auto weekOf = [&](const std::string& name, int firstDay) {
        std::string days = fmt::format(R"({{"CurrencyAmount": {}}})", firstDay);
        for (int day = 1; day < DailyRewardDefinition::DAY_COUNT; ++day) days += R"(, {"CurrencyAmount": 50})";
        WriteAsset(name + ".json", R"({"type": "DailyRewardDefinition", "Days": [)" + days + "]}");
        return name;
    };
    EXPECT_THAT([&] { Resources::Load<DailyRewardDefinition>(weekOf("InDebt", -1)); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("CurrencyAmount: must not be negative")));

    auto& service = Launch();
    const auto& lean = Resources::Load<DailyRewardDefinition>(weekOf("Lean", 0));
    // Zero is a payment and not NO_CLAIM, so it uses up the day like any other.
    EXPECT_EQ(service.Claim(lean), 0);
    EXPECT_FALSE(service.CanClaimToday());
    EXPECT_EQ(PlayerCurrencyService::Instance()->Balance(), 0);
}

}  // namespace
}  // namespace vantor
