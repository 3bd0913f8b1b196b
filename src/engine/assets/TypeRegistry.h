#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetKind.h"
#include "engine/core/Component.h"

namespace vantor {

/// The component and asset classes that data files may name.
class TypeRegistry {
public:
    struct AssetType {
        AssetKind kind;
        std::string menuPath;         // what `vantor-assets new` knows it by; may be empty
        std::string defaultFileName;  // without an extension
    };

    template <class T>
    void AddComponent(std::string name) {
        _components[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    template <class T>
    void AddAsset(std::string name, std::string menuPath = {}, std::string defaultFileName = {}) {
        _assets[std::move(name)] = {AssetKind::Of<T>(), std::move(menuPath), std::move(defaultFileName)};
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> CreateComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;

    const std::map<std::string, AssetType, std::less<>>& AssetTypes() const { return _assets; }

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> _components;
    std::map<std::string, AssetType, std::less<>> _assets;
};

}  // namespace vantor
