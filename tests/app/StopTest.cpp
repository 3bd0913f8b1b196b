#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>

#include "engine/core/Files.h"
#include "support/ChildProcess.h"

namespace vantor {
namespace {

// In seconds: a start on a loaded machine, with the shaders compiled on the processor.
constexpr double PATIENCE = 60;

/// The game itself, stopped by the system as a user's session or terminal ends.
TEST(StopTest, TheGameWritesTheProgressWhenItIsToldToStop) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TemporaryFolder data;
        ChildProcess game("vantor", {"--data-dir", data.Path().string()});
        ASSERT_TRUE(game.WaitForOutput("[Game] First frame shown.", PATIENCE)) << game.Output();
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json"));

        game.Signal(signal);
        const std::optional<int> status = game.Wait(PATIENCE);
        ASSERT_TRUE(status && WIFEXITED(*status)) << game.Output();
        EXPECT_EQ(WEXITSTATUS(*status), EXIT_SUCCESS);
        const std::string output = game.Output();
        const std::size_t shown = output.find("First frame shown.");
        EXPECT_EQ(output.find("First frame shown.", shown + 1), std::string::npos) << "only the first says so";
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.json"));
    }
}

}  // namespace
}  // namespace vantor
