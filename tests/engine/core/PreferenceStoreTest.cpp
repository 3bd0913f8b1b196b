/*
 * Follows the preferences from memory to disk and back, through restarts, damaged files and
 * failing writes. Values change in memory at once; they reach the file at the end of a frame after
 * Save, or directly on going to the background or quitting. A second file holds the last good
 * copy, which is used when the main file cannot be. Tests provoke faults by placing folders, pipes
 * or links at the store's paths, mostly while the app is down, and then read the result through a
 * fresh store.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <thread>

#include "support/EngineTest.h"

namespace vantor {
namespace {

struct PreferenceStoreTest : EngineTest {
    // A new store reads the folder afresh, so unsaved values of the running one do not show. The
    // -1 stands for an absent key.
    int CoinsOnDisk() const { return PreferenceStore(DataFolder()).GetInt("Coins", -1); }

    void RestartWithFile(std::string_view content) {
        // Quitting writes unsaved values, so it has to come before the file is replaced or it
        // would overwrite the content.
        QuitApp();
        ASSERT_FALSE(WriteFileAtomically(DataFolder() / "preferences.json", content));
        RestartApp();
    }

    std::filesystem::path File() const { return DataFolder() / "preferences.json"; }
    std::filesystem::path Backup() const { return DataFolder() / "preferences.backup.json"; }

    // Starts again while watching a named pipe: true when the store opened it. The watcher's own open lets a reader
    // that did block go on, so that a fault shows as a failure and not as a hang.
    bool RestartOpensPipe(const std::filesystem::path& pipe) {
        // Both flags are atomic because the watcher and the test thread share them.
        std::atomic<bool> started = false;
        std::atomic<bool> opened = false;
        std::thread watcher([&] {
            while (!started) {
                const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // succeeds only while someone reads
                if (writer >= 0) {
                    opened = true;
                    close(writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        RestartApp();
        // Set only once the restart has returned, so the watcher keeps trying for as long as the
        // store might wait on the pipe. The join comes before opened is read for the result.
        started = true;
        watcher.join();
        return opened;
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
    // A float of 1 must not come back as an integer, nor the text "1" as a number, so both give
    // the fallback of 7.
    EXPECT_EQ(Prefs().GetInt("Float", 7), 7);
    EXPECT_EQ(Prefs().GetFloat("Text", 7), 7);
}

TEST_F(PreferenceStoreTest, RestartsOneAfterAnotherKeepNoFileOpen) {
    const auto openFiles = [] {
        const std::filesystem::directory_iterator descriptors("/proc/self/fd");
        return std::distance(begin(descriptors), end(descriptors));
    };
    Prefs().SetInt("Coins", 40);
    RunFrames(1);
    RestartApp();
    // Counted after a first restart, so only growth from one restart to the next shows. The
    // listing's own descriptor is in both counts.
    const auto before = openFiles();
    for (int restart = 0; restart < 20; ++restart) RestartApp();
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(Prefs().GetInt("Coins"), 40);
}

TEST_F(PreferenceStoreTest, IsWrittenAtTheEndOfAFrameThatSavedAndOnGoingToTheBackground) {
    Prefs().SetInt("Coins", 1);
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), -1);

    Prefs().Save();
    // Save asks for a write at the end of the frame, so a value set after it in the same frame is
    // included.
    Prefs().SetInt("Coins", 2);
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), 2);

    Prefs().SetInt("Coins", 3);
    engine->SetInBackground(true);
    EXPECT_EQ(CoinsOnDisk(), 3);

    engine->SetInBackground(false);
    Prefs().Save();
    RunFrames(1);
    Prefs().SetInt("Coins", 4);
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), 3) << "a save with nothing to write is over at the end of its frame";

    Prefs().Save();
    RunFrames(1);
    Prefs().DeleteKey("Coins");
    Prefs().Save();
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), -1) << "a key deleted and saved is gone from the file too";
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    Prefs().SetInt("Coins", 40);
    RestartWithFile(R"({"Coins": 4)");
    EXPECT_EQ(Prefs().GetInt("Coins"), 40);
    EXPECT_TRUE(Logged("is damaged"));
    EXPECT_EQ(ReadFile(DataFolder() / "preferences.damaged.json"), R"({"Coins": 4)");
    RunFrames(1);
    // Without the backup, a fresh store can find the 40 only in the main file.
    std::filesystem::remove(Backup());
    EXPECT_EQ(CoinsOnDisk(), 40) << "the last good copy takes the damaged file's place in the first frame";
}

TEST_F(PreferenceStoreTest, HugeNumbersSaturateAndOtherKindsReadAsAbsent) {
    RestartWithFile(R"({"Coins": 99999999999, "List": [1], "Flag": true})");
    // 99999999999 is beyond the int range, so it is clamped to the maximum rather than wrapped.
    EXPECT_EQ(Prefs().GetInt("Coins"), INT_MAX);
    EXPECT_FALSE(Prefs().HasKey("List") || Prefs().HasKey("Flag"));
}

TEST_F(PreferenceStoreTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    RestartWithFile(R"({"Coins": 1})");
    const auto obstacle = DataFolder() / "preferences.json.tmp";
    // A folder where the temporary file should go makes the write fail before the old file is
    // touched.
    std::filesystem::create_directory(obstacle);
    Prefs().SetInt("Coins", 2);
    Prefs().Save();
    RunFrames(10);
    // Ten frames give one error, so a failed write is not repeated every frame; the retry comes
    // within the three seconds run below.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(CoinsOnDisk(), 1);

    std::filesystem::remove(obstacle);
    RunSeconds(3);
    EXPECT_EQ(CoinsOnDisk(), 2);

    // A failure again, and then a write on going to the background: the next save is at the end of its frame again.
    std::filesystem::create_directory(obstacle);
    Prefs().SetInt("Coins", 3);
    Prefs().Save();
    RunFrames(1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    std::filesystem::remove(obstacle);
    // Going to the background writes at once, without waiting for the retry, and its success ends
    // the waiting.
    engine->SetInBackground(true);
    engine->SetInBackground(false);
    EXPECT_EQ(CoinsOnDisk(), 3);
    Prefs().SetInt("Coins", 4);
    Prefs().Save();
    RunFrames(1);
    EXPECT_EQ(CoinsOnDisk(), 4);
}

TEST_F(PreferenceStoreTest, APipeInPlaceOfEitherFileIsRefusedUnopened) {
    Prefs().SetInt("Coins", 40);
    QuitApp();
    for (const auto& pipe : {File(), Backup()}) {
        SCOPED_TRACE(pipe.filename().string());
        std::filesystem::remove(File());
        std::filesystem::remove(Backup());
        // The good copy goes into whichever of the two files is not the pipe, so 40 can be read
        // only if the store turns to the other one.
        ASSERT_FALSE(WriteFileAtomically(pipe == File() ? Backup() : File(), R"({"Coins": 40})"));
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_FALSE(RestartOpensPipe(pipe));
        EXPECT_EQ(Prefs().GetInt("Coins"), 40);
        RunFrames(1);
        EXPECT_EQ(CoinsOnDisk(), 40);
        // The next round swaps the files, which must happen while no store is running.
        QuitApp();
    }
    EXPECT_TRUE(Logged("preferences.json is not a regular file"));
}

TEST_F(PreferenceStoreTest, AMissingFileOrADanglingLinkGivesWayToTheLastGoodCopy) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "dangling link" : "missing");
        Prefs().SetInt("Coins", 40);
        QuitApp();
        std::filesystem::remove(File());
        // The link's target does not exist, so it must be treated like a missing file although the
        // folder has an entry by that name.
        if (link) std::filesystem::create_symlink(DataFolder() / "gone.json", File());
        RestartApp();
        EXPECT_EQ(Prefs().GetInt("Coins"), 40);
        RunFrames(1);
        EXPECT_EQ(CoinsOnDisk(), 40);
        EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("Coins"), 40);
    }
    // One message per round: once the file has been restored, the fresh stores have nothing to
    // report.
    EXPECT_EQ(CountLogged("preferences.json is missing; using the last good copy"), 2);
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheFileIsMovedAsideAndSavingGoesOn) {
    Prefs().SetInt("Coins", 40);
    QuitApp();
    std::filesystem::remove(File());
    // The inner folder makes it non-empty, and the file left at the target name is in the way of
    // the move, so that must be replaced too.
    std::filesystem::create_directories(File() / "inside");
    ASSERT_FALSE(WriteFileAtomically(DataFolder() / "preferences.damaged.json", "{"));  // kept from an earlier fault
    RestartApp();
    EXPECT_TRUE(Logged("preferences.json is not a regular file and was moved aside as preferences.damaged.json"));
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "preferences.damaged.json" / "inside"));

    Prefs().SetInt("Coins", 50);
    Prefs().Save();
    RunFrames(1);
    RestartApp();
    EXPECT_EQ(Prefs().GetInt("Coins"), 50);
}

TEST_F(PreferenceStoreTest, AFailedWriteOfTheBackupNamesTheBackup) {
    const auto obstacle = DataFolder() / "preferences.backup.json.tmp";
    std::filesystem::create_directory(obstacle);
    Prefs().SetInt("Coins", 2);
    Prefs().Save();
    RunFrames(1);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("preferences.backup.json"), std::string::npos) << errors[0];
    // The main file was written all the same; only the backup is still owed.
    EXPECT_EQ(CoinsOnDisk(), 2);

    std::filesystem::remove(obstacle);
    RunSeconds(3);
    EXPECT_EQ(PreferenceStore(DataFolder()).GetInt("Coins"), 2);
    // The backup was retried by itself, with no new change or Save, and ends up identical to the
    // main file.
    EXPECT_EQ(ReadFile(Backup()), ReadFile(File()));
}

}  // namespace
}  // namespace vantor
