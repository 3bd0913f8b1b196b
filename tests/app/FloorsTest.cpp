/*
 * Holds the source tree to its layers: a table puts each top folder on a floor, and a file may
 * include from its own folder or from a lower floor. One test tries the rule on chosen pairs; the
 * other applies it to the quoted includes under `src`, and keeps platform libraries to the
 * platform folder. `src` is a relative path, so the tests must run from the folder that holds it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace vantor {
namespace {

// Folders on one floor, such as recognition and sound, may not include each other. A folder
// without an entry is refused on either side.
const std::map<std::string, int> FLOORS{
    {"engine", 0},      {"platform", 1}, {"services", 1}, {"recognition", 2}, {"sound", 2}, {"monetization", 2},
    {"progression", 3}, {"battle", 4},   {"tutorial", 5}, {"frontend", 6},    {"app", 7},
};

// A path without a slash comes back whole, so a file directly in `src` is on no floor and is
// refused.
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

/// Both paths are relative to `src`.
bool MayInclude(const std::string& file, const std::string& header) {
    const std::string from = FolderOf(file);
    const std::string to = FolderOf(header);
    if (!FLOORS.contains(from) || !FLOORS.contains(to) || header.find("..") != std::string::npos) return false;

    // What a port replaces is known only to itself and to the app.
    for (const char* replaceable : {"platform/", "services/local/"}) {
        // Settles the matter before floors are compared: even a file in services may not include
        // from services/local unless it lies there itself.
        if (header.starts_with(replaceable)) return file.starts_with(replaceable) || from == "app";
    }
    return from == to || FLOORS.at(to) < FLOORS.at(from);
}

TEST(FloorsTest, TheRuleRefusesWhatPointsUpOrAcross) {
    EXPECT_TRUE(MayInclude("battle/level/Stage.cpp", "progression/CharacterRoster.h"));
    EXPECT_FALSE(MayInclude("battle/level/Stage.cpp", "tutorial/TutorialManager.h"));
    EXPECT_FALSE(MayInclude("sound/AudioManager.cpp", "recognition/Stroke.h"));
    EXPECT_FALSE(MayInclude("frontend/UIPanel.cpp", "platform/Window.h"));
    EXPECT_FALSE(MayInclude("monetization/MonetizationHost.cpp", "services/local/LocalServices.h"));
}

TEST(FloorsTest, EveryIncludeKeepsToTheRule) {
    const std::regex ownInclude(R"re(\s*#\s*include\s*"([^"]+)".*)re");
    const std::regex platformLibrary(R"re(\s*#\s*include\s*<(SDL|GLES|EGL|opencv).*)re");
    int includes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative("src").generic_string();
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            if (line.find("include") == std::string::npos) continue;
            if (std::smatch match; std::regex_match(line, match, ownInclude)) {
                EXPECT_TRUE(MayInclude(file, match[1])) << file << ": " << line;
                ++includes;
            }
            EXPECT_TRUE(FolderOf(file) == "platform" || !std::regex_match(line, platformLibrary))
                << file << ": " << line;
        }
    }
    // Without this, a walk that matched no include would pass.
    EXPECT_GT(includes, 0);
}

}  // namespace
}  // namespace vantor
