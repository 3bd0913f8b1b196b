#pragma once

#include <CLI/CLI.hpp>

namespace vantor {

/// Refuses a value that is itself an option, since it means that the real one was forgotten: `--data-dir --version`
/// would keep the progress in a new folder named "--version", so that the player seems to have lost everything.
/// Shared by the game's command line and those of the tools.
extern const CLI::Validator NOT_AN_OPTION;

}  // namespace vantor
