/*
 * Looks up by name the factory of a component or the entry of an asset type, which stays owned by
 * the registry.
 */
#include "engine/assets/TypeRegistry.h"

namespace vantor {

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second();
}

const TypeRegistry::AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : &found->second;
}

}  // namespace vantor
