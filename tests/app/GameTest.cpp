#include "app/Game.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/World.h"

namespace vantor {
namespace {

constexpr float FRAME = 1.0f / 60;  // seconds
constexpr int PATIENCE = 600;       // frames for a returning player to reach the menu and its music

/// A player's game plays its music on the sound card, SDL's dummy one here; a game that a tool runs is silent, and so
/// is a player's with no sound card, which plays on all the same.
TEST(GameTest, APlayersGameIsHeardAndAToolsIsNot) {
    const struct {
        const char* soundCard;
        bool byATool;
        bool heard;
    } cases[] = {{"dummy", false, true}, {"dummy", true, false}, {"no_such_card", false, false}};
    for (const auto& [soundCard, byATool, heard] : cases) {
        SCOPED_TRACE(testing::Message() << soundCard << (byATool ? ", a tool's" : ", a player's"));
        SDL_setenv("SDL_AUDIODRIVER", soundCard, 1);
        const TemporaryFolder data;
        ASSERT_FALSE(
            WriteFileAtomically(data.Path() / "preferences.json",
                                R"({"PrivacyPolicy": 1, "ZelvoPrefs_PrivacyPolicy": 1, "TutorialComplete": 1})"));
        VirtualClock clock;
        GameSettings settings{.dataFolder = data.Path(), .seed = 1};  // as the game's own command line makes them
        if (byATool) settings.unattended = true;
        Game game(settings, clock, nullptr, {540, 960});
        for (int frame = 0; frame < PATIENCE && !Mix_PlayingMusic(); ++frame) {
            clock.Advance(FRAME);
            game.RunFrame(FRAME);
        }
        EXPECT_EQ(Mix_PlayingMusic() != 0, heard);
        EXPECT_FALSE(game.GetEngine().HasFailed());
    }
}

/// The shipped splash starts the outside services itself; a configuration that leaves that to the package has them
/// started as soon as the first scene is in.
TEST(GameTest, StartsTheOutsideServicesWithTheFirstSceneWhenItsConfigurationAsks) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "left to the game");
        const TemporaryFolder data;
        const TemporaryFolder assets;
        ASSERT_FALSE(
            WriteFileAtomically(assets.Path() / "scenes" / "Empty.json", R"({"type": "Scene", "children": {}})"));
        ASSERT_FALSE(
            WriteFileAtomically(assets.Path() / "Configurations" / "SDKConfiguration.json",
                                fmt::format(R"({{"type": "SDKConfiguration", "AutoInitialize": {}}})", automatic)));
        VirtualClock clock;
        Game game(
            {.dataFolder = data.Path(), .firstScene = "Empty", .extraAssetFolders{assets.Path()}, .unattended = true},
            clock, nullptr, {540, 960});
        EXPECT_EQ(World::Current().Find("MonetizationObject") != nullptr, automatic);
        clock.Advance(FRAME);
        game.RunFrame(FRAME);
        EXPECT_FALSE(game.GetEngine().HasFailed());
    }
}

}  // namespace
}  // namespace vantor
