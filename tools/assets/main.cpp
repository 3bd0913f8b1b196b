/*
 * Maps each subcommand to one function of Commands.h. The callbacks run while the command line is
 * parsed, so a command has already finished, or thrown, when the parse returns.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/CommandLine.h"
#include "assets/Commands.h"

int main(int argc, char** argv) {
    using namespace vantor;
    CLI::App commandLine("Checks and makes the game's assets.", "vantor-assets");
    // Exactly one subcommand is accepted, which lets the subcommands below share their variables.
    commandLine.require_subcommand(1);

    // Shared by "check", "reset-tutorial" and "portraits". It stays empty when the option is left
    // out, and the first two take that as their default folder.
    std::filesystem::path folder;
    auto* check = commandLine.add_subcommand("check", "Load every asset and report each fault");
    check->add_option("DIR", folder, "An assets folder; the shipped one by default")->check(CLI::ExistingDirectory);
    // Captures by reference, because the value is filled in only during the parse. The variables
    // must therefore outlive it.
    check->callback([&] { CheckAssets(folder); });

    std::string menuPath;
    auto* create = commandLine.add_subcommand("new", "Write an asset with its defaults into the working folder");
    create->add_option("MENU", menuPath, "Its menu path, such as \"Level System/Level Definition\"")->required();
    create->callback([&] { NewAsset(menuPath); });

    std::filesystem::path file;
    bool heuristicOnly = false;
    auto* classify = commandLine.add_subcommand("classify", "Print each stroke's label, pattern and confidence");
    classify->add_option("FILE", file, "A file written by the gesture recorder")->required()->check(CLI::ExistingFile);
    classify->add_flag("--heuristic", heuristicOnly, "Leave the neural classifier off");
    classify->callback([&] { ClassifyStrokes(file, heuristicOnly); });

    auto* labelMap = commandLine.add_subcommand("label-map", "Print the label map for a trainer's labels");
    labelMap->add_option("FILE", file, "A flat object such as {\"Oval\": 0}")->required()->check(CLI::ExistingFile);
    labelMap->callback([&] { ConvertLabelMap(file); });

    auto* record = commandLine.add_subcommand("line-recording", "Write recorded strokes as lines for enemies to draw");
    record->add_option("FILE", file, "A file of the gesture recorder")->required()->check(CLI::ExistingFile);
    record->callback([&] { MakeLineRecordings(file); });

    auto* reset = commandLine.add_subcommand("reset-tutorial", "Reset Tutorial Flag: the tutorial runs again");
    // Unlike the folder of "check", this one is not tested with ExistingDirectory.
    reset->add_option("--data-dir", folder, "The data folder; the user's by default")
        ->type_name("DIR")
        ->check(NOT_AN_OPTION);
    reset->callback([&] { ResetTutorial(folder); });

    auto* portraits = commandLine.add_subcommand("portraits", "Draw the fighters' portraits from their models");
    // The folder need not exist, as the command creates the folders it writes to.
    portraits->add_option("DIR", folder, "Where to write them, such as assets/portraits")->required();
    portraits->callback([&] { RenderPortraits(folder); });

    try {
        // The macro handles only CLI11's own parse errors, among them the request for help, and
        // returns their exit code from main. What a command throws passes through it to the
        // handler below.
        CLI11_PARSE(commandLine, argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-assets: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
