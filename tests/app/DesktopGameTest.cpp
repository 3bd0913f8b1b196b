#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/core/Files.h"
#include "support/ChildProcess.h"

namespace vantor {
namespace {

constexpr double PATIENCE = 60;  // seconds, as for the game's other runs

/// On a desktop the game's window asks for the OpenGL ES that its shaders are written in (a driver may give no more
/// than it is asked for), wears the game's own icon, and shows its frames, each at the screen's refresh, so that none
/// tears. A stand-in loaded ahead of SDL tells what the window asks for and what it shows.
TEST(DesktopGameTest, TheWindowAsksForItsOpenGLWearsTheGamesIconAndShowsItsFramesAtTheScreensRefresh) {
    const TemporaryFolder data;
    const char* const sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string before = sanitizer ? sanitizer : "";
    setenv("LD_PRELOAD", DESKTOP_SPY, 1);
    setenv("ASAN_OPTIONS", (before + (before.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
    ChildProcess game("vantor", {"--data-dir", data.Path().string()});
    unsetenv("LD_PRELOAD");
    sanitizer ? setenv("ASAN_OPTIONS", before.c_str(), 1) : unsetenv("ASAN_OPTIONS");

    ASSERT_TRUE(game.WaitForOutput("[Game] First frame shown.", PATIENCE)) << game.Output();
    game.Signal(SIGTERM);
    const std::optional<int> status = game.Wait(PATIENCE);
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) << game.Output();
    const std::string output = game.Output();
    EXPECT_NE(output.find("[DesktopSpy] The window asks for OpenGL ES 3.0."), std::string::npos) << output;
    EXPECT_NE(output.find("[DesktopSpy] A frame reaches the screen."), std::string::npos) << output;
    EXPECT_NE(output.find("[DesktopSpy] The window shows a frame every 1 refreshes of the screen."), std::string::npos)
        << output;
    const std::size_t told = output.find("[DesktopSpy] The window's icon is ");
    ASSERT_NE(told, std::string::npos) << output;
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + told, "[DesktopSpy] The window's icon is %dx%d.", &width, &height), 2);
    EXPECT_TRUE(width >= 32 && width == height) << width << "x" << height;
}

}  // namespace
}  // namespace vantor
