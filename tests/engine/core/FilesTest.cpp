#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <future>
#include <thread>

namespace vantor {
namespace {

// A full disk, as this process sees it: no file may grow past `bytes` until this goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old{};
    void (*_handler)(int) = nullptr;
};

TEST(FilesTest, AWriteThatTheDiskCutsShortFailsAndLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    ASSERT_FALSE(WriteFileAtomically(file, "old"));
    // One that waits in the buffer until the flush, and one that goes straight to the disk.
    for (const std::size_t size : {std::size_t{100}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        std::error_code error;
        {
            const FileSizeLimit full(10);
            error = WriteFileAtomically(file, std::string(size, 'x'));
        }
        EXPECT_TRUE(error);
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.tmp"));
    }
}

// The benchmark plays in one, and must leave nothing on the disk behind it.
TEST(FilesTest, ATemporaryFolderGoesWithWhatItHoldsWhenItEnds) {
    std::filesystem::path path;
    {
        const TemporaryFolder folder;
        path = folder.Path();
        ASSERT_FALSE(WriteFileAtomically(path / "preferences.json", "{}"));
        std::filesystem::create_directory(path / "inside");
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

TEST(FilesTest, ARegularFileThatFailsToBeReadReadsAsMissingAtOnce) {
    // Reading one's own memory from address 0, which is never mapped, fails with an input error, as a bad disk does.
    std::promise<std::optional<std::string>> promise;
    std::future<std::optional<std::string>> content = promise.get_future();
    std::thread([read = std::move(promise)]() mutable { read.set_value(ReadFile("/proc/self/mem")); }).detach();
    ASSERT_EQ(content.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(content.get(), std::nullopt);
}

// The game reads its assets and settings again and again, and would run out of descriptors.
TEST(FilesTest, AReadLeavesNoFileOpenWhetherItSucceedsOrFails) {
    const auto open = [] {
        const std::filesystem::directory_iterator descriptors("/proc/self/fd");
        return std::distance(begin(descriptors), end(descriptors));
    };
    const TemporaryFolder folder;
    ASSERT_FALSE(WriteFileAtomically(folder.Path() / "settings.json", "{}"));
    const auto before = open();
    for (int read = 0; read < 10; ++read) {
        EXPECT_EQ(ReadFile(folder.Path() / "settings.json"), "{}");
        EXPECT_EQ(ReadFile("/proc/self/mem"), std::nullopt);
    }
    EXPECT_EQ(open(), before);
}

}  // namespace
}  // namespace vantor
