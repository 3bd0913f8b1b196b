/*
 * Names an asset by the last part of its path without the extension, and turns a failed read into
 * an `AssetError`.
 */
#include "engine/assets/Asset.h"

#include "engine/core/Files.h"
#include "engine/core/Guard.h"

namespace vantor {

std::string Asset::Name() const {
    return std::filesystem::path(_path).stem().string();
}

std::string FileAsset::Read() const {
    std::optional<std::string> content = ReadFile(_file);
    if (!content) throw AssetError(Path() + ": cannot be read");
    return *std::move(content);
}

}  // namespace vantor
