#include "playtest/Shown.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"

namespace vantor {
namespace {

const SceneObject* FindActive(std::string_view name) {
    const SceneObject* found = nullptr;
    for (const auto& root : World::Current().Roots()) {
        root->Walk(Search::ActiveOnly, [&](const SceneObject& object) {
            if (object.Name() == name) found = &object;
        });
    }
    return found;
}

}  // namespace

bool IsShown(std::string_view name) {
    return FindActive(name) != nullptr;
}

std::optional<Vec2> CenterOfShown(std::string_view name) {
    const SceneObject* object = FindActive(name);
    if (!object || !Camera::Main()) return std::nullopt;
    return Camera::Main()->WorldToScreenPoint(object->Position());
}

}  // namespace vantor
