#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Json.h"

namespace vantor {

class Documents;
class TypeRegistry;

/// Loads assets by path, each once. A path is relative to the assets folder, and leaves out ".json" but no other
/// extension. Main thread only.
///
/// Loading an asset loads and checks all that it refers to. Any fault throws an `AssetError`.
class Resources {
public:
    Resources();
    ~Resources();

    static Resources& Current();

    /// To be called before the first load. Of several folders the first that has a file wins. `types` must outlive
    /// this.
    void Mount(std::vector<std::filesystem::path> folders, const TypeRegistry& types);

    template <class T>
    static T& Load(std::string_view path) {
        return static_cast<T&>(Current().Load(path, AssetKind::Of<T>()));
    }

    /// As `Load`, but null when there is no such file.
    template <class T>
    static T* Find(std::string_view path) {
        return Current().Exists(path, AssetKind::Of<T>()) ? &Load<T>(path) : nullptr;
    }

    Asset& Load(std::string_view path, const AssetKind& kind);
    bool Exists(std::string_view path, const AssetKind& kind) const;

    /// As `Load`, but a JSON file comes back as whatever type it has.
    Asset& LoadAny(std::string_view path, const AssetKind& kind);

    /// The asset that is written as `node` inside the file `path`; `read` fills it the first time.
    Asset& LoadInline(const Json& node, std::string_view path, const AssetKind& kind,
                      const std::function<void(Asset&)>& read);

    /// Loads the JSON file as whatever its "type" says. A file without one is only parsed.
    void Check(std::string_view path);

    Documents& GetDocuments() { return *_documents; }
    const TypeRegistry& Types() const { return *_types; }

private:
    Asset& LoadFile(std::string_view path, const AssetKind& kind);
    Asset& LoadData(std::string_view path);
    Asset& Own(std::unique_ptr<Asset> asset, std::string_view path);

    const TypeRegistry* _types = nullptr;
    std::unique_ptr<Documents> _documents;
    std::vector<std::unique_ptr<Asset>> _owned;
    std::map<std::string, Asset*, std::less<>> _byPath;
    std::map<const Json*, Asset*> _byNode;
};

}  // namespace vantor
