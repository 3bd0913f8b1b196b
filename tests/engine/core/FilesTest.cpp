#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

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

}  // namespace
}  // namespace vantor
