#include <gmock/gmock.h>

#include <climits>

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

    void Open() {
        RestartApp();
        Spawn(R"({"components": {"PlayerCurrencyService": {},
                  "CharacterRoster": {"_allCharacters": [{}, {"Price": 100}, {"Price": 300}]}}})");
        coins = PlayerCurrencyService::Instance();
        roster = CharacterRoster::Instance();
    }

    Handle<PlayerCurrencyService> coins;
    Handle<CharacterRoster> roster;
};

TEST_F(RosterTest, ARosterOfNoFighterOrWithAnEmptySlotIsRefused) {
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
    coins->Add(-5);
    EXPECT_FALSE(coins->Spend(0) || coins->Spend(1));
    coins->Add(INT_MAX - 1);
    coins->Add(1000);
    EXPECT_EQ(coins->Balance(), INT_MAX);
}

// Coins earned by a video or a reward are on disk at the end of their frame, with nothing else to save them.
TEST_F(RosterTest, EachChangeOfTheCoinsIsSavedInItsFrame) {
    Open();
    for (const auto& [change, balance] : {std::pair{250, 250}, {-100, 150}}) {
        if (change > 0) coins->Add(change);
        if (change < 0) {
            EXPECT_TRUE(coins->Spend(-change));
        }
        RunFrames(1);
        EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("PlayerCoins"), balance) << change;
    }
}

TEST_F(RosterTest, APurchaseSavesTheCoinsAndTheFighterTogether) {
    Open();
    coins->Add(250);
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
    for (const int index : {2, 0}) {
        EXPECT_TRUE(roster->Select(roster->All()[index]));
        RunFrames(1);
        EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("SelectedCharIndex", -1), index);
    }
}

TEST_F(RosterTest, AnUnlockIsKeptAndAStraySelectionIsClamped) {
    Open();
    roster->Unlock(roster->All()[1]);
    Open();
    EXPECT_EQ(roster->SelectedCharacter(), roster->All()[1]);
    EXPECT_TRUE(roster->All()[1]->IsOwned);

    for (const auto& [stored, expected] : {std::pair{7, 2}, {-1, 0}}) {
        Prefs().SetInt("SelectedCharIndex", stored);
        Open();
        EXPECT_EQ(roster->SelectedCharacter(), roster->All()[expected]);
    }
}

TEST_F(RosterTest, TheDebugButtonsAddAndClearCoins) {
    Open();
    Spawn(R"({"extends": "ui/EventSystem"})");
    Spawn(R"({"components": {"DebugCurrencyAdder": {"_addAmount": 250}}})");
    RunFrames(1);
    for (const auto& [button, balance] : {std::pair{"Add coins", 250}, {"Add coins", 500}, {"Clear coins", 0}}) {
        PostTap(button);
        RunFrames(3);
        EXPECT_EQ(coins->Balance(), balance) << button;
    }
}

}  // namespace
}  // namespace vantor
