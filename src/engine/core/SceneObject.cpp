/*
 * Keeps the object tree together with two things derived from it: activity in the hierarchy and
 * world transforms. Activity is pushed down at once, by marking a subtree and then syncing the
 * affected components. World transforms are merely marked stale and worked out again when read. A
 * change of parent moves ownership through `Release` and `Adopt`, and `Adopt` renews both. Roots
 * hang below a hidden origin that `Parent()` reports as null, while `_parent` still points to it.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

namespace vantor {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    // The exchange queues the object once, however often this is called; `World::DestroyDoomed`
    // frees it later.
    if (!std::exchange(_doomed, true)) World::Current()._doomedObjects.emplace_back(this);
}

bool SceneObject::IsAwaitingDestruction() const {
    return _doomed || (_parent && _parent->IsAwaitingDestruction());
}

bool SceneObject::RunsWhileHeld() const {
    return _runsWhileHeld || (_parent && _parent->RunsWhileHeld());
}

SceneObject* SceneObject::Parent() const {
    return _parent && !_parent->_isOrigin ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Without this check the object could end up owning itself through its own descendants, cut
    // off from the world.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("'" + _name + "' cannot be put below itself");
    }
    SceneObject& adopter = parent ? *parent : World::Current()._origin;
    // Must happen before `Release`, while the world transform still follows from the old parent.
    // Under an unrotated, unscaled adopter at x = 2, an object at x = 5 gets the local x = 3.
    if (keep == Keep::WorldPose) {
        const Transform& world = WorldTransform();
        const Transform& frame = adopter.WorldTransform();
        const Transform scaling{.scale = frame.scale};
        _local = {frame.ApplyInverse(world.position), glm::conjugate(frame.rotation) * world.rotation,
                  scaling.ApplyInverse(world.scale)};
    }
    // Roots can be released like any other object, because their `_parent` is the origin.
    adopter.Adopt(_parent->Release(*this));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.InvalidateWorldTransform();
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Release(SceneObject& child) {
    // `child` must be one of this object's own children, as the result of the search is used
    // unchecked.
    const auto place = std::ranges::find(_children, &child, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> released = std::move(*place);
    _children.erase(place);
    released->_parent = nullptr;
    return released;
}

SceneObject* SceneObject::Find(std::string_view name) {
    if (_name == name && !_isOrigin) return this;
    for (const auto& child : _children) {
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalTransform(const Transform& local) {
    _local = local;
    InvalidateWorldTransform();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _local.position = position;
    InvalidateWorldTransform();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    InvalidateWorldTransform();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    InvalidateWorldTransform();
}

const Transform& SceneObject::WorldTransform() const {
    // Reading brings the parents up to date as well, so a fresh object has no stale parent, the
    // origin aside. `InvalidateWorldTransform` relies on this when it stops early.
    if (std::exchange(_worldIsStale, false)) _world = Parent() ? _parent->WorldTransform() * _local : _local;
    return _world;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->WorldTransform().ApplyInverse(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion, so rotations have to stay
    // normalised.
    SetLocalRotation(Parent() ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::InvalidateWorldTransform() {
    // All that lies below a stale object is stale already.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& child : _children) child->InvalidateWorldTransform();
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // On an inactive object the component is synced later, by the `RefreshActivity` that switches
    // the object on.
    if (_activeInHierarchy) added.SyncWithObject();
    return added;
}

void SceneObject::RefreshActivity() {
    // The whole subtree changes state before the first hook runs, so that hooks see it as it is going to be.
    std::vector<Handle<Component>> affected;
    // Without a parent the object counts as inactive, which keeps hooks from running outside the
    // world. The list holds handles because a hook may destroy a component that is still waiting
    // its turn.
    MarkActivity(_parent && _parent->_activeInHierarchy, affected);
    for (Handle<Component> component : affected) {
        if (component) component->SyncWithObject();
    }
}

void SceneObject::MarkActivity(bool parentActive, std::vector<Handle<Component>>& affected) {
    const bool active = parentActive && _activeSelf;
    // If the outcome is unchanged, nothing below can change either. Switching an object below an
    // inactive parent therefore affects no component.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->MarkActivity(active, affected);
}

}  // namespace vantor
