/*
 * Looks a name up among the active scene objects and in the UI, to tell whether it is on show and
 * where on the screen its centre lies.
 */
#include "playtest/Shown.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace vantor {
namespace {

const SceneObject* FindActive(std::string_view name) {
    const SceneObject* found = nullptr;
    for (const auto& root : World::Current().Roots()) {
        root->Walk(Search::ActiveOnly, [&](const SceneObject& object) {
            // The walk goes on after a match, so of several objects with one name the last is
            // kept.
            if (object.Name() == name) found = &object;
        });
    }
    return found;
}

}  // namespace

bool IsShown(std::string_view name) {
    return FindActive(name) || UISystem::Current().Locate(name);
}

std::optional<Vec2> CenterOfShown(std::string_view name) {
    if (const auto center = UISystem::Current().Locate(name)) return center;
    const SceneObject* object = FindActive(name);
    if (!object || !Camera::Main()) return std::nullopt;
    return Camera::Main()->WorldToScreenPoint(object->Position());
}

}  // namespace vantor
