#pragma once

#include <filesystem>
#include <string>

namespace vantor {

// The commands of `vantor-assets`. Each throws when it fails.

/// Loads every asset of the folder, or of the shipped one for an empty path, and prints each fault once.
void CheckAssets(std::filesystem::path folder);

/// Writes an asset of that editor menu, with its defaults, into the working folder. Overwrites nothing.
void NewAsset(const std::string& menuPath);

/// Prints "label<TAB>pattern<TAB>confidence" for each stroke of a recorder's file, as a fighter would recognise it.
void ClassifyStrokes(const std::filesystem::path& file, bool heuristicOnly);

/// Prints the label map for a file that holds a flat JSON object of labels and indices.
void ConvertLabelMap(const std::filesystem::path& file);

/// Writes each stroke of a gesture recorder's file into the working folder as a line recording: "Oval_1.json",
/// "Oval_2.json" and so on. Overwrites nothing.
void MakeLineRecordings(const std::filesystem::path& recorderFile);

/// Has the tutorial run again for the player whose data folder this is; for an empty path, the user's own.
void ResetTutorial(std::filesystem::path dataFolder);

/// Draws every sitter of "portraits/studio/Studio" and writes the pictures below the folder, over any that are there.
void RenderPortraits(const std::filesystem::path& folder);

}  // namespace vantor
