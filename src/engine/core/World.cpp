/*
 * Owns the scene's roots through a hidden origin and runs the hooks of the components in
 * `_running`. The frame passes share `Tick`, which starts a component before its first update and
 * passes over those that are doomed or held back. Destroyed objects are only queued;
 * `DestroyDoomed` later retires their components and frees them. Unloading dooms the roots and
 * repeats that until nothing is left to remove.
 */
#include "engine/core/World.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace vantor {

World::World() : _origin({}) {
    _origin._isOrigin = true;
    // Set by hand, since the origin has no parent to take it from; otherwise no root could become
    // active.
    _origin._activeInHierarchy = true;
}

World::~World() = default;

World& World::Current() {
    return Engine::Current().GetWorld();
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    return (parent ? *parent : _origin).Adopt(std::move(object));
}

void World::AdoptChildrenOf(SceneObject& holder) {
    // All children are moved and marked before any component is synced, so the first hook already
    // finds the whole scene in place.
    std::vector<Handle<Component>> affected;
    for (auto& child : std::exchange(holder._children, {})) {
        SceneObject& root = *_origin._children.emplace_back(std::move(child));
        root._parent = &_origin;
        root.MarkActivity(true, affected);
    }
    for (Handle<Component> component : affected) component->SyncWithObject();
}

void World::UnloadScene() {
    // Hooks that run during removal may create new roots, so this goes on until a pass finds
    // nothing doomed.
    while (DestroyRoots(false)) {
    }
}

void World::DestroyAll() {
    while (DestroyRoots(true)) {
    }
}

bool World::DestroyRoots(bool alsoPersistent) {
    for (const auto& root : Roots()) {
        if (alsoPersistent || !root->_persistent) root->Destroy();
    }
    // Noted now, because `DestroyDoomed` leaves the list empty.
    const bool any = !_doomedObjects.empty();
    DestroyDoomed();
    return any;
}

void World::DrawGizmos(Gizmos& gizmos) {
    _running.ForEach([&](const Component& component) { component.OnDrawGizmos(gizmos); });
}

void World::StartComponents(bool held) {
    Tick(nullptr, held);
}

void World::Update(bool held) {
    Tick(&Component::OnUpdate, held);
}

void World::LateUpdate(bool held) {
    Tick(&Component::OnLateUpdate, held);
}

void World::Tick(void (Component::*hook)(), bool held) {
    _running.ForEach([&](Component& component) {
        const std::string& name = component.Object().Name();
        if (!component._started && IsDue(component, held)) {
            // Set before the call, so that an `OnStart` that throws is not run again in the next
            // pass.
            component._started = true;
            Guarded(name, [&] { component.OnStart(); });
        }
        // Asked a second time because `OnStart` may have switched off or doomed the component.
        if (hook && IsDue(component, held)) Guarded(name, [&] { (component.*hook)(); });
    });
}

bool World::IsDue(const Component& component, bool held) const {
    if (!component._running || component._doomed) return false;
    // While the list is empty no object is doomed, which saves the climb through the parents.
    if (!_doomedObjects.empty() && component.Object().IsAwaitingDestruction()) return false;
    return !held || component.Object().RunsWhileHeld();
}

void World::NotifyPause(bool paused) {
    _running.ForEach([&](Component& component) {
        Guarded(component.Object().Name(), [&] {
            component.OnApplicationFocus(!paused);
            component.OnApplicationPause(paused);
        });
    });
}

void World::NotifyQuit() {
    _running.ForEach(
        [](Component& component) { Guarded(component.Object().Name(), [&] { component.OnApplicationQuit(); }); });
}

void World::DestroyDoomed() {
    // By index, and until both lists are empty: the hooks may doom more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
            if (_doomedComponents[i]) Remove(*_doomedComponents[i]);
        }
        _doomedComponents.clear();
        for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
            // If an object and its parent are both queued, removing the parent first frees the
            // child too, and the child's handle then reads as empty.
            if (_doomedObjects[i]) Remove(*_doomedObjects[i]);
        }
        _doomedObjects.clear();
    }
}

void World::Remove(SceneObject& object) {
    object.SetActive(false);
    std::vector<Component*> remaining;
    // Components are collected before they are retired, because `Walk` does not allow changes to
    // the hierarchy. Retiring may add more, so the search repeats until it finds none.
    do {
        remaining.clear();
        object.Walk(Search::IncludeInactive, [&](SceneObject& part) {
            for (const auto& component : part._components) {
                if (!component->_retired) remaining.push_back(component.get());
            }
        });
        for (Component* component : remaining) component->Retire();
    } while (!remaining.empty());
    // The returned pointer is dropped, which frees the object and all below it.
    object._parent->Release(object);
}

void World::Remove(Component& component) {
    component.Retire();
    std::erase_if(component.Object()._components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace vantor
