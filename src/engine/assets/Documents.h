#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"

namespace vantor {

/// The JSON files of the assets folders, each parsed once and with its inheritance worked out.
///
/// Any object in a file, at any depth, may say `"extends": "some/file"`. It then starts as a copy of that file and its
/// own members are merged in: objects member by member, anything else by replacing, and null by removing. Next to
/// "extends", `"patch": { "Head": {...} }` merges into the one descendant of that name, however deep it lies.
class Documents {
public:
    explicit Documents(std::vector<std::filesystem::path> folders);
    ~Documents();

    /// The file on disk, or nothing when no folder has it or the name leads out of the folders.
    std::optional<std::filesystem::path> Locate(std::string_view fileName) const;

    /// The document at `path` (without ".json"), which stays in place for good. Throws `AssetError`.
    const Json& Get(std::string_view path);

private:
    Json Parse(const std::string& path) const;
    void Expand(Json& node, const std::string& path, const std::string& field);
    Json Inherit(Json node, const std::string& path, const std::string& field);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, std::unique_ptr<Json>, std::less<>> _documents;
    std::vector<std::string> _expanding;
};

}  // namespace vantor
