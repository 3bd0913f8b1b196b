#include <climits>

#include "support/EngineTest.h"

namespace vantor {
namespace {

struct PreferenceStoreTest : EngineTest {
    int CoinsOnDisk() const { return PreferenceStore(DataFolder()).GetInt("Coins", -1); }

    void RestartWithFile(std::string_view content) {
        QuitApp();
        ASSERT_FALSE(WriteFileAtomically(DataFolder() / "preferences.json", content));
        RestartApp();
    }
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirKindOverARestart) {
    Prefs().SetInt("Integer", 1);
    Prefs().SetFloat("Float", 1);
    Prefs().SetString("Text", "1");
    RestartApp();
    EXPECT_EQ(Prefs().GetInt("Integer"), 1);
    EXPECT_EQ(Prefs().GetFloat("Float"), 1);
    EXPECT_EQ(Prefs().GetString("Text"), "1");
    EXPECT_EQ(Prefs().GetInt("Float", 7), 7);
    EXPECT_EQ(Prefs().GetFloat("Text", 7), 7);
}

TEST_F(PreferenceStoreTest, IsWrittenAtTheEndOfAFrameThatSavedAndOnGoingToTheBackground) {
    Prefs().SetInt("Coins", 1);
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), -1);

    Prefs().Save();
    Prefs().SetInt("Coins", 2);
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), 2);

    Prefs().SetInt("Coins", 3);
    engine->SetInBackground(true);
    EXPECT_EQ(CoinsOnDisk(), 3);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    Prefs().SetInt("Coins", 40);
    RestartWithFile(R"({"Coins": 4)");
    EXPECT_EQ(Prefs().GetInt("Coins"), 40);
    EXPECT_TRUE(Logged("is damaged"));
    EXPECT_EQ(ReadFile(DataFolder() / "preferences.damaged.json"), R"({"Coins": 4)");
}

TEST_F(PreferenceStoreTest, HugeNumbersSaturateAndOtherKindsReadAsAbsent) {
    RestartWithFile(R"({"Coins": 99999999999, "List": [1], "Flag": true})");
    EXPECT_EQ(Prefs().GetInt("Coins"), INT_MAX);
    EXPECT_FALSE(Prefs().HasKey("List") || Prefs().HasKey("Flag"));
}

TEST_F(PreferenceStoreTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    RestartWithFile(R"({"Coins": 1})");
    const auto obstacle = DataFolder() / "preferences.json.tmp";
    std::filesystem::create_directory(obstacle);
    Prefs().SetInt("Coins", 2);
    Prefs().Save();
    RunFrames(10);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(CoinsOnDisk(), 1);

    std::filesystem::remove(obstacle);
    RunSeconds(3);
    EXPECT_EQ(CoinsOnDisk(), 2);
}

}  // namespace
}  // namespace vantor
