#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActiveList.h"
#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

namespace vantor {

/// Every scene object of the running app, and the calling of their components' hooks.
class World {
public:
    World();
    ~World();

    static World& Current();

    /// A new, active and empty object.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Brings an object in from outside the world, as a root or under `parent`, keeping its local pose.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);

    /// Brings the children of `holder` in as roots. All are in place before the first of their components is created.
    void AdoptChildrenOf(SceneObject& holder);

    std::span<const std::unique_ptr<SceneObject>> Roots() const { return _origin.Children(); }

    /// The first object of that name, active or not; or null.
    SceneObject* Find(std::string_view name) { return _origin.Find(name); }

    /// The first `T` on an active object, or null.
    template <class T>
    T* FindFirst() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return _origin.GetAllInChildren<T>(search);
    }

    /// Destroys, right now, all that does not outlive a scene. Not to be called from a hook.
    void UnloadScene();

    void DrawGizmos(Gizmos& gizmos);

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void StartComponents(bool held);
    void Update(bool held);
    void LateUpdate(bool held);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void DestroyDoomed();
    void DestroyAll();

    void Tick(void (Component::*hook)(), bool held);
    bool IsDue(const Component& component, bool held) const;
    bool DestroyRoots(bool alsoPersistent);
    static void Remove(SceneObject& object);
    static void Remove(Component& component);

    SceneObject _origin;
    ActiveList<Component> _running;
    RoutineScheduler _routines;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
};

}  // namespace vantor
