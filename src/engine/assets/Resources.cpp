/*
 * Turns paths into asset objects that are created on first request, owned here and handed out by
 * reference. Load goes through LoadAny, which answers from the path map or passes the path on: to
 * LoadFile, which only records where the file lies, or to LoadData, which creates what the
 * document's "type" names and lets it describe itself. Mount has to come first, since lookups go
 * through the documents and types it sets.
 */
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Documents.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/AppState.h"
#include "engine/core/Guard.h"

namespace vantor {
namespace {

std::string TypeOf(const Json& document, std::string_view path) {
    const auto type = document.find("type");
    if (type == document.end()) FieldReader::Throw(path, "type", "is missing");
    if (!type->is_string()) FieldReader::Throw(path, "type", "must be a text");
    return *type;
}

}  // namespace

Resources::Resources() = default;

Resources::~Resources() = default;

Resources& Resources::Current() {
    return AppState<Resources>();
}

void Resources::Mount(std::vector<std::filesystem::path> folders, const TypeRegistry& types) {
    _documents = std::make_unique<Documents>(std::move(folders));
    _types = &types;
}

Asset& Resources::Load(std::string_view path, const AssetKind& kind) {
    Asset& asset = LoadAny(path, kind);
    // Checked after loading, since only the document tells a JSON asset's type. On a mismatch the
    // asset stays listed for callers that expect its real type.
    if (!kind.accepts(asset)) FieldReader::Throw(path, "type", "is not the type that the game expects here");
    return asset;
}

Asset& Resources::LoadAny(std::string_view path, const AssetKind& kind) {
    if (const auto known = _byPath.find(path); known != _byPath.end()) return *known->second;
    return kind.isFile ? LoadFile(path, kind) : LoadData(path);
}

bool Resources::Exists(std::string_view path, const AssetKind& kind) const {
    return _byPath.contains(path) || _documents->Locate(std::string(path) + (kind.isFile ? "" : ".json"));
}

Asset& Resources::LoadFile(std::string_view path, const AssetKind& kind) {
    const auto file = _documents->Locate(path);
    if (!file) throw AssetError(std::string(path) + ": there is no such file");
    // The cast relies on a kind with isFile set creating a FileAsset.
    auto& asset = static_cast<FileAsset&>(Own(kind.create(), path));
    asset._file = *file;
    _byPath.emplace(path, &asset);
    return asset;
}

Asset& Resources::LoadData(std::string_view path) {
    const Json& document = _documents->Get(path);
    const std::string typeName = TypeOf(document, path);
    const TypeRegistry::AssetType* type = _types->FindAsset(typeName);
    if (!type) FieldReader::Throw(path, "type", "unknown asset type '" + typeName + "'");

    // Listed before it is read, so that assets may refer to each other.
    Asset& asset = Own(type->kind.create(), path);
    const auto listed = _byPath.emplace(path, &asset).first;
    try {
        FieldReader(document, std::string(path)).Read([&](Fields& fields) { asset.Describe(fields); });
    } catch (...) {
        // Unlisted, so that the next load reads it anew instead of returning it half filled. The
        // object stays in _owned, which keeps references taken during the read valid.
        _byPath.erase(listed);
        throw;
    }
    return asset;
}

Asset& Resources::LoadInline(const Json& node, std::string_view path, const AssetKind& kind,
                             const std::function<void(Asset&)>& read) {
    if (const auto known = _byNode.find(&node); known != _byNode.end()) return *known->second;
    Asset& asset = Own(kind.create(), path);
    read(asset);
    // Keyed by the node's address, and listed only once the read has succeeded.
    _byNode[&node] = &asset;
    return asset;
}

Asset& Resources::Own(std::unique_ptr<Asset> asset, std::string_view path) {
    // Set before the asset describes itself, as a Template already needs its path for the trial
    // copy.
    asset->_path = path;
    return *_owned.emplace_back(std::move(asset));
}

void Resources::Check(std::string_view path) {
    const Json& document = _documents->Get(path);
    if (!document.contains("type")) return;
    const std::string typeName = TypeOf(document, path);
    if (typeName == "Scene") {
        Scenes::Check(path);
    } else if (const auto component = _types->CreateComponent(typeName)) {
        FieldReader(document, std::string(path)).Read([&](Fields& fields) { component->Describe(fields); });
    } else if (!_byPath.contains(path)) {
        // A listed asset has been read or is being read, so it is not created a second time.
        LoadData(path);
    }
}

}  // namespace vantor
