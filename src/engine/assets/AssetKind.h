#pragma once

#include <memory>
#include <type_traits>

#include "engine/assets/Asset.h"

namespace vantor {

/// The class of asset that a field or a caller expects.
struct AssetKind {
    std::unique_ptr<Asset> (*create)();
    bool (*accepts)(const Asset&);
    bool isFile;

    template <class T>
    static AssetKind Of() {
        return {[]() -> std::unique_ptr<Asset> { return std::make_unique<T>(); },
                [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
                std::is_base_of_v<FileAsset, T>};
    }
};

}  // namespace vantor
