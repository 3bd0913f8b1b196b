#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace vantor {

class Component;
class World;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene: a transform, components and children. Its parent owns it, and the world owns the roots.
class SceneObject final : public Tracked {
public:
    /// An object outside the world, where no hook runs: see `World::Adopt`. Game code uses `World::Create`.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// The object's own switch. The hooks that a change calls for run inside the call.
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    /// Removes the object and all below it at the end of the frame. Its components get no more updates.
    void Destroy();
    bool IsAwaitingDestruction() const;

    /// Lets this root object outlive scene loads.
    void KeepAcrossScenes() { _persistent = true; }

    /// Lets this root object and all below it be updated while the app is held: see `Engine::Hold`.
    void RunWhileHeld() { _runsWhileHeld = true; }
    bool RunsWhileHeld() const;

    /// Null for a root.
    SceneObject* Parent() const;
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }

    /// Becomes the last child of `parent`, or a root for null. `parent` must not lie below this object.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

    /// Takes over an object from outside the world as its last child.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    /// The first object of that name, depth first from this one on, active or not.
    SceneObject* Find(std::string_view name);

    const Transform& LocalTransform() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalTransform(const Transform& local);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Transform& WorldTransform() const;
    Vec3 Position() const { return WorldTransform().position; }
    Quat Rotation() const { return WorldTransform().rotation; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Adds a component; on an active object it is created inside the call.
    Component& Add(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The `T` of this object or of the nearest one above it, or null.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    /// The first `T`, depth first from this object on, whether active or not; or null.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->template GetInChildren<T>();
        }
        return match;
    }

    /// Every `T`, depth first from this object on.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        Walk(search, [&](SceneObject& object) {
            if (T* match = object.Get<T>()) matches.push_back(match);
        });
        return matches;
    }

    /// Visits this object and those below it, parents first. The visitor must leave the hierarchy as it is.
    template <class Visitor>
    void Walk(Search search, Visitor&& visit) {
        if (search == Search::ActiveOnly && !_activeInHierarchy) return;
        visit(*this);
        for (const auto& child : _children) child->Walk(search, visit);
    }

private:
    friend class Component;
    friend class World;

    void RefreshActivity();
    void MarkActivity(bool parentActive, std::vector<Handle<Component>>& affected);
    void InvalidateWorldTransform();
    std::unique_ptr<SceneObject> Release(SceneObject& child);

    std::string _name;
    SceneObject* _parent = nullptr;  // for a root, the world's hidden origin
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _local;
    mutable Transform _world;
    mutable bool _worldIsStale = true;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isOrigin = false;
    bool _persistent = false;
    bool _runsWhileHeld = false;
    bool _doomed = false;
};

}  // namespace vantor
