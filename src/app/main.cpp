/*
 * Reads the command line into `GameSettings` and plays until the window closes or the engine
 * fails. `main` owns parsing, the console log and error reporting, while `Play` owns the window,
 * the clock, the game and the frame loop. Exceptions from `Play` end as one line on stderr and a
 * failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Installation.h"
#include "engine/core/Log.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"

namespace vantor {
namespace {

int Play(GameSettings settings) {
    Window window;
    // Asked without extra folders, so the front one is the shipped folder, whatever `--assets`
    // says.
    window.SetIcon(Installation::AssetFolders().front() / "art" / "app_icon.svg");
    SystemClock clock;
    if (settings.dataFolder.empty()) settings.dataFolder = DesktopDevice::UserDataFolder();
    // Declared after the window and the clock, so it is destroyed before them; it holds a pointer
    // to the window.
    Game game(settings, clock, &window, window.PixelSize());
    const Engine& engine = game.GetEngine();

    FramePacer pacer;
    for (bool isFirst = true; !engine.HasFailed(); isFirst = false) {
        // The rate is asked for anew each frame, so a change takes effect at the next wait.
        const float seconds = pacer.WaitForFrame(engine.TargetFrameRate());
        if (!window.PumpEvents()) return EXIT_SUCCESS;
        game.RunFrame(seconds);
        if (!engine.IsInBackground()) window.Present();
        if (isFirst) {
            window.Finish();
            Log::Info("[Game] First frame shown.");
        }
    }
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
    using namespace vantor;
    GameSettings settings{.seed = std::random_device()()};

    CLI::App commandLine("Vantor: draw a stroke from a limb, and your fighter attacks along it.", "vantor");
    commandLine.set_version_flag("--version", "vantor " + std::string(Installation::Version()));
    commandLine
        .add_option("--data-dir", settings.dataFolder, "Keep progress here instead of in the user's data folder")
        ->type_name("DIR")
        ->check(NOT_AN_OPTION);
    commandLine.add_option("--assets", settings.extraAssetFolders, "Look for assets here first")
        ->type_name("DIR")
        ->check(NOT_AN_OPTION);
    commandLine.add_option("--scene", settings.firstScene, "Start in this scene")
        ->type_name("NAME")
        ->check(NOT_AN_OPTION);
    // Returns from `main` here for `--help`, `--version` and bad arguments, before a window opens.
    CLI11_PARSE(commandLine, argc, argv);

    // Stands outside the `try`, so it outlives everything that `Play` creates.
    const LogListener console(Log::Print);
    try {
        return Play(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
