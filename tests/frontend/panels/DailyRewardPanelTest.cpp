/*
 * Opens the daily reward panel by its button and reads the seven day cards as one string, so that
 * a single comparison covers the whole week. Claims go through the panel's button, and the test
 * clock moves on by a day between them. Two further tests patch the scene to give the panel a card
 * too many or no definition.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/FrontendTest.h"

namespace vantor {
namespace {

class DailyRewardPanelTest : public FrontendTest {
protected:
    /// A letter for each card: `c` claimed or `u` unclaimed, and a capital for the highlighted one.
    static std::string Cards() {
        std::string cards;
        for (int day = 1; day <= 7; ++day) {
            const auto isOn = [day](std::string_view part) {
                return At(fmt::format("Day{}/{}", day, part)).Get<Image>()->IsEnabled();
            };
            cards += isOn("Claimed") ? (isOn("Highlight") ? 'C' : 'c') : (isOn("Highlight") ? 'U' : 'u');
        }
        return cards;
    }
};

TEST_F(DailyRewardPanelTest, ShowsTheEndOfAWeekAndTheStartOfTheNext) {
    // The index counts from zero, so 5 makes the sixth card today's. "cccccUu" reads as five days
    // claimed, the sixth highlighted and open, and the seventh still to come. Two days later the
    // week starts over with "Uuuuuuu".
    Prefs().SetInt("DailyReward_DayIndex", 5);
    const std::pair<const char*, const char*> days[] = {
        {"cccccUu", "cccccCu"}, {"ccccccU", "ccccccC"}, {"Uuuuuuu", "Cuuuuuu"}};
    for (const auto& [before, after] : days) {
        Open();
        Tap("DailyRewardButton");
        EXPECT_EQ(Cards(), before);
        EXPECT_EQ(TextAt("DailyReward/ClaimButton"), "Claim");
        EXPECT_TRUE(At("DailyReward/ClaimButton").Get<Button>()->IsInteractable());
        Tap("ClaimButton");
        EXPECT_EQ(Cards(), after);
        EXPECT_EQ(TextAt("DailyReward/ClaimButton"), "Come Back Tomorrow");
        EXPECT_FALSE(At("DailyReward/ClaimButton").Get<Button>()->IsInteractable());
        // Moves on by one day in seconds, so that the next round can claim again.
        clock.Advance(24 * 60 * 60);
    }
}

TEST_F(DailyRewardPanelTest, ACardBeyondTheWeekIsLeftAsItsAssetMadeIt) {
    WriteAsset("scenes/EightCards.json", R"({"extends": "scenes/Gameplay", "patch": {
        "DailyReward": {"components": {"DailyRewardPanel": {
            "_slots": ["Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day7", "Day8"]}}},
        "Days": {"children": {"Day8": {"extends": "ui/widgets/DayCard",
            "children": {"Amount": {"components": {"Text": {"text": "Soon"}}}}}}}}})");
    Open("EightCards");
    Tap("DailyRewardButton");
    EXPECT_EQ(Cards(), "Uuuuuuu");
    // Cards() stops at the seventh day, so the eighth card is checked on its own: its text and its
    // claimed mark stay as the asset has them.
    EXPECT_EQ(TextAt("Day8/Amount"), "Soon");
    EXPECT_TRUE(At("Day8/Claimed").Get<Image>()->IsEnabled());
}

TEST_F(DailyRewardPanelTest, APanelWhoseAssetGivesNoDaysLeavesItsCardsAsTheyWereMade) {
    WriteAsset("scenes/NoDays.json", R"({"extends": "scenes/Gameplay", "patch": {
        "DailyReward": {"components": {"DailyRewardPanel": {"_definition": null}}}}})");
    Open("NoDays");
    // Read before the panel opens, as the state that opening it must not change.
    const std::string made = Cards();
    Tap("DailyRewardButton");
    EXPECT_TRUE(IsShown("DailyReward"));
    EXPECT_EQ(Cards(), made);
}

}  // namespace
}  // namespace vantor
