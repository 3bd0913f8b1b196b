#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace vantor {

/// What this build is and where its files lie.
namespace Installation {

std::string_view Version();

/// Where assets are looked for: in `first`, then among the shipped ones, then among those that the build adds.
std::vector<std::filesystem::path> AssetFolders(std::vector<std::filesystem::path> first = {});

}  // namespace Installation
}  // namespace vantor
