#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace vantor {

class Fields;
class Gizmos;

/// One behaviour of a scene object, which owns it.
///
/// The hooks run in this order: `OnCreate` once, the first time the object is active in the hierarchy, with all the
/// fields and references of its scene or template set; `OnEnable`; `OnStart` once, before the first update; `OnUpdate`
/// and `OnLateUpdate` each frame; `OnDisable`; and `OnDestroy`, only if `OnCreate` ran. An exception from a hook is
/// logged and the frame goes on. Methods may be called on a component that has not been created yet.
class Component : public Tracked {
public:
    /// Declares the fields that data files may set.
    virtual void Describe(Fields&) {}

    /// The object that carries this component; not to be asked for in a constructor.
    SceneObject& Object() const { return *_object; }

    /// The first `T` on the same object, or null.
    template <class T>
    T* Sibling() const {
        return _object->Get<T>();
    }

    /// The component's own switch. Off, it gets no updates, but its routines and subscriptions go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component alone at the end of the frame. It is not started or updated any more.
    void Destroy();

protected:
    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed; on an
    /// inactive object it does not start at all.
    RoutineHandle Start(Routine routine);

    /// Stops the routine that `handle` names, if any, and starts this one in its place.
    void Restart(RoutineHandle& handle, Routine routine);

    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The app went to the background or was held (true), or came back (false). Focus changes along with it.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    /// The app is about to end; everything still exists.
    virtual void OnApplicationQuit() {}

    /// Outlines what the component measures, for the debug view.
    virtual void OnDrawGizmos(Gizmos&) const {}

private:
    friend class SceneObject;
    friend class World;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the state of the switches calls for.
    void SyncWithObject();
    void Retire();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _retired = false;
};

}  // namespace vantor
