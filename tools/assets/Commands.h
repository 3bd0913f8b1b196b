#pragma once

#include <filesystem>
#include <string>

namespace vantor {

// The commands of `vantor-assets`. Each throws when it fails.

/// Loads every asset of the folder, or of the shipped one for an empty path, and prints each fault once.
void CheckAssets(std::filesystem::path folder);

/// Writes an asset of that editor menu, with its defaults, into the working folder. Overwrites nothing.
void NewAsset(const std::string& menuPath);

}  // namespace vantor
