/*
 * Runs a playtest script from the command line. Options are parsed into the driver's settings
 * first, then a driver is built from them and a script plays through it. The exit code tells the
 * caller whether the run ended without an exception.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>

#include "app/CommandLine.h"
#include "playtest/Script.h"

namespace {

/// Decimal digits that fit in 64 bits. Left to itself, CLI11 turns "-1" and too large a number into the largest seed,
/// and reads a leading 0 as octal; what passes here is handed on in plain decimal.
const CLI::Validator SEED(
    [](std::string& text) {
        std::uint64_t seed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        // Checking the end refuses trailing characters: "12a" parses as 12 but stops at the "a".
        if (error != std::errc() || end != text.data() + text.size()) {
            return fmt::format("'{}' is not a whole number from 0 to {}", text,
                               std::numeric_limits<std::uint64_t>::max());
        }
        // "007" becomes "7" here. The empty string returned next tells CLI11 that the value is
        // accepted.
        text = std::to_string(seed);
        return std::string();
    },
    "");

}  // namespace

int main(int argc, char** argv) {
    using namespace vantor;
    DriverSettings settings{.game{.seed = 1}};
    std::pair<int, int> size{settings.size.x, settings.size.y};
    std::string scriptFile;

    CLI::App commandLine("Plays the real game from a script, with no display. See docs/playtests.md.",
                         "vantor-playtest");
    commandLine.add_option("--data-dir", settings.game.dataFolder, "The data folder; a fresh one by default")
        ->type_name("DIR")
        ->check(NOT_AN_OPTION);
    // A transform, not a check, because CLI11 drops a check's changes to the text.
    commandLine.add_option("--seed", settings.game.seed, "The random seed")->capture_default_str()->transform(SEED);
    // The delimiter splits "540x960" into the two numbers of the pair, and the range applies to
    // each.
    commandLine.add_option("--size", size, "The screen in pixels; 540x960 by default")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    commandLine.add_flag_callback(
        "--no-video", [&] { settings.video = Video::Off; }, "Draw nothing");
    commandLine.add_flag_callback(
        "--stills", [&] { settings.video = Video::ScreenshotsOnly; }, "Draw only what screenshots need");
    commandLine.add_flag("--keep-going", settings.keepsGoing, "Go on past a logged error, as the game does");
    // One folder per use of the option; otherwise the list would also swallow the SCRIPT argument
    // after it.
    commandLine.add_option("--assets", settings.game.extraAssetFolders, "Look for assets here first")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(NOT_AN_OPTION);
    commandLine.add_option("--scene", settings.game.firstScene, "Start in this scene")
        ->type_name("NAME")
        ->check(NOT_AN_OPTION);
    commandLine.add_option("SCRIPT", scriptFile, "The script, or - for standard input")->required();
    // Returns from main on a bad argument or --help, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    settings.size = {size.first, size.second};

    // Declared outside the try block, so it outlives the driver and the script.
    const LogListener console(Log::Print);
    try {
        Driver driver(settings);
        Script script(driver);
        scriptFile == "-" ? script.Run(std::cin, "stdin") : script.RunFile(scriptFile);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
