#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Installation.h"
#include "engine/core/Files.h"
#include "support/ChildProcess.h"

namespace vantor {
namespace {

using testing::HasSubstr;

// In seconds: a start on a loaded machine. A game that starts after all runs until it is killed then.
constexpr double PATIENCE = 60;

/// The game itself, given an option where a value should be: it must not start with its progress in a folder named
/// after the option, as a player who forgot the folder would then seem to have lost everything.
TEST(CommandLineTest, TheGameRefusesAnOptionWhereAValueShouldBe) {
    // Each keeps whatever a game that started after all would write inside the test's folder.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", "--version"}, "--data-dir: '--version' is an option, not a value"},
        {{"--data-dir", "-h"}, "--data-dir: '-h' is an option, not a value"},
        {{"--data-dir", "progress", "--scene", "--assets"}, "--scene: '--assets' is an option, not a value"},
        {{"--assets", "--scene", "--data-dir", "progress"}, "--assets: '--scene' is an option, not a value"},
    };
    const TemporaryFolder folder;
    for (const auto& [arguments, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        ChildProcess game("vantor", arguments, folder.Path());
        const std::optional<int> status = game.Wait(PATIENCE);
        ASSERT_TRUE(status && WIFEXITED(*status)) << game.Output();
        EXPECT_NE(WEXITSTATUS(*status), EXIT_SUCCESS);
        EXPECT_THAT(game.Output(), HasSubstr(complaint));
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }

    ChildProcess version("vantor", {"--version"}, folder.Path());
    EXPECT_EQ(version.Wait(PATIENCE), 0) << version.Output();
    EXPECT_THAT(version.Output(), HasSubstr("vantor " + std::string(Installation::Version())));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(CommandLineTest, TheGameSaysWhatKeepsItFromStarting) {
    const TemporaryFolder folder;
    ChildProcess game("vantor", {"--data-dir", "progress", "--scene", "Nowhere"}, folder.Path());
    const std::optional<int> status = game.Wait(PATIENCE);
    ASSERT_TRUE(status && WIFEXITED(*status)) << game.Output();
    EXPECT_NE(WEXITSTATUS(*status), EXIT_SUCCESS);
    EXPECT_THAT(game.Output(), HasSubstr("vantor: scenes/Nowhere.json: there is no such file"));
}

}  // namespace
}  // namespace vantor
