/*
 * Checks the coin balance and the roster of fighters bought with it, including what reaches the
 * disk. Open restarts the app and spawns both services over whatever the preferences hold, so a
 * test that wants a certain save writes it first and then calls Open. Purchases take coins from
 * the currency service and record ownership, while selection is saved under a key of its own. A
 * new PreferenceStore on the data folder shows what was really written, apart from the running
 * app's values.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "progression/CharacterRoster.h"
#include "progression/PlayerCurrencyService.h"
#include "progression/ProgressionTypes.h"
#include "support/EngineTest.h"
#include "support/InterfaceTesting.h"

namespace vantor {
namespace {

struct RosterTest : EngineTest {
    RosterTest() { RegisterProgressionTypes(types); }

    // The three fighters cost nothing, 100 and 300. Both handles are fetched again here because
    // each restart brings new services.
    void Open() {
        RestartApp();
        Spawn(R"({"components": {"PlayerCurrencyService": {},
                  "CharacterRoster": {"_allCharacters": [{}, {"Price": 100}, {"Price": 300}]}}})");
        coins = PlayerCurrencyService::Instance();
        roster = CharacterRoster::Instance();
    }

    // Which fighters carry the selected mark, in the roster's order.
    std::vector<bool> Marked() const {
        std::vector<bool> marks;
        for (const auto* character : roster->All()) marks.push_back(character->IsSelected);
        return marks;
    }

    Handle<PlayerCurrencyService> coins;
    Handle<CharacterRoster> roster;
};

TEST_F(RosterTest, ARosterOfNoFighterOrWithAnEmptySlotIsRefused) {
    // An empty list and a list with a null slot are refused with the same message, even when the
    // other slots are filled.
    for (const char* fighters : {"[]", "[{}, null]", "[null]"}) {
        EXPECT_THAT(
            [&] { Spawn(std::string(R"({"components": {"CharacterRoster": {"_allCharacters": )") + fighters + "}}}"); },
            testing::ThrowsMessage<AssetError>(testing::HasSubstr("_allCharacters: must list at least one fighter")))
            << fighters;
    }
}

TEST_F(RosterTest, CoinsStayBetweenZeroAndTheLargestInteger) {
    Prefs().SetInt("PlayerCoins", -50);
    Open();
    EXPECT_EQ(coins->Balance(), 0);
    // A negative amount is no way to take coins: the balance stays at zero, and spending nothing
    // counts as a failure too.
    coins->Add(-5);
    EXPECT_FALSE(coins->Spend(0) || coins->Spend(1));
    coins->Add(INT_MAX - 1);
    // The sum would overflow an int, so the balance stops at the largest value instead of wrapping
    // to a negative one.
    coins->Add(1000);
    EXPECT_EQ(coins->Balance(), INT_MAX);
}

// Coins earned by a video or a reward are on disk at the end of their frame, with nothing else to save them.
TEST_F(RosterTest, EachChangeOfTheCoinsIsSavedInItsFrame) {
    Open();
    for (const auto& [change, balance] : {std::pair{250, 250}, {-100, 150}}) {
        if (change > 0) coins->Add(change);
        if (change < 0) {
            // Spend takes a positive amount, hence the sign change: -100 spends 100 and leaves 150
            // of the 250.
            EXPECT_TRUE(coins->Spend(-change));
        }
        RunFrames(1);
        EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("PlayerCoins"), balance) << change;
    }
}

TEST_F(RosterTest, APurchaseSavesTheCoinsAndTheFighterTogether) {
    Open();
    coins->Add(250);
    // With 250 coins the fighter at 300 is out of reach. The one at 100 cannot be selected before
    // it is bought, nor bought twice, and buying it does not select it.
    EXPECT_FALSE(roster->Purchase(roster->All()[2]));
    EXPECT_FALSE(roster->Select(roster->All()[1]));
    EXPECT_TRUE(roster->Purchase(roster->All()[1]));
    EXPECT_FALSE(roster->Purchase(roster->All()[1]));
    EXPECT_EQ(roster->SelectedCharacter(), roster->All()[0]);

    RunFrames(1);
    const PreferenceStore onDisk(DataFolder());
    EXPECT_EQ(onDisk.GetInt("PlayerCoins"), 150);
    EXPECT_EQ(onDisk.GetInt("CharOwned_1"), 1);
}

TEST_F(RosterTest, ChoosingAnOwnedFighterIsSavedInItsFrame) {
    Prefs().SetInt("CharOwned_2", 1);
    Open();
    EXPECT_THAT(Marked(), testing::ElementsAre(true, false, false));
    // Going back to the first fighter matters as well: its index is 0, which the default of -1
    // keeps apart from a missing key.
    for (const auto& [index, marks] : {std::pair{2, std::vector{false, false, true}}, {0, {true, false, false}}}) {
        EXPECT_TRUE(roster->Select(roster->All()[index]));
        EXPECT_EQ(Marked(), marks);
        RunFrames(1);
        EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("SelectedCharIndex", -1), index);
    }
}

TEST_F(RosterTest, AnUnlockIsKeptAndAStraySelectionIsClamped) {
    Open();
    // An unlock costs no coins and, unlike a purchase, also selects the fighter, as the next
    // launch shows.
    roster->Unlock(roster->All()[1]);
    Open();
    EXPECT_EQ(roster->SelectedCharacter(), roster->All()[1]);
    EXPECT_TRUE(roster->All()[1]->IsOwned);

    // The roster has indices 0 to 2, so 7 becomes 2 and -1 becomes 0.
    for (const auto& [stored, expected] : {std::pair{7, 2}, {-1, 0}}) {
        Prefs().SetInt("SelectedCharIndex", stored);
        Open();
        EXPECT_EQ(roster->SelectedCharacter(), roster->All()[expected]);
        EXPECT_TRUE(roster->All()[expected]->IsSelected);
        // The clamped fighter must be the only one marked, whatever was selected in the launches
        // before.
        EXPECT_EQ(std::ranges::count(Marked(), true), 1);
    }
}

TEST_F(RosterTest, TheDebugButtonsAddAndClearCoins) {
    Open();
    Spawn(R"({"extends": "ui/EventSystem"})");
    Spawn(R"({"components": {"DebugCurrencyAdder": {"_addAmount": 250}}})");
    // A frame runs before the first tap so that the buttons are there to be hit.
    RunFrames(1);
    for (const auto& [button, balance] : {std::pair{"Add coins", 250}, {"Add coins", 500}, {"Clear coins", 0}}) {
        PostTap(button);
        RunFrames(3);
        EXPECT_EQ(coins->Balance(), balance) << button;
    }
}

}  // namespace
}  // namespace vantor
