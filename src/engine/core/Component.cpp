/*
 * Keeps a component's hooks in step with its own switch, its object's state and its retirement.
 * Each change ends in `SyncWithObject`, which compares what should be with what has been done and
 * runs only the hooks that are due.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/World.h"

namespace vantor {

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes; `SyncWithObject` takes it into account once the
    // object becomes active.
    if (std::exchange(_enabled, enabled) != enabled && _created) SyncWithObject();
}

void Component::Destroy() {
    // The flag keeps a second call from listing the component twice.
    if (!std::exchange(_doomed, true)) World::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine) {
    RoutineHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    if (!_retired && _object->IsActiveInHierarchy())
        World::Current()._routines.Start(*this, std::move(routine), handle);
}

void Component::StopAllRoutines() {
    World::Current()._routines.StopAll(*this);
}

void Component::SyncWithObject() {
    // Any hook may flip the switches again, so each step reads them afresh.
    const auto isLive = [this] { return !_retired && _object->IsActiveInHierarchy(); };
    // `_created` is set before the hook runs, so a nested sync from inside `OnCreate` does not
    // create it again.
    if (isLive() && !std::exchange(_created, true)) Guarded(_object->Name(), [this] { OnCreate(); });
    // Looks at the object and not at `_enabled`, so switching off the component alone leaves its
    // routines running.
    if (!isLive()) StopAllRoutines();

    const bool wanted = _enabled && isLive();
    if (std::exchange(_running, wanted) == wanted) return;
    if (wanted) {
        World::Current()._running.Add(*this);
        Guarded(_object->Name(), [this] { OnEnable(); });
    } else {
        World::Current()._running.Remove(*this);
        Guarded(_object->Name(), [this] { OnDisable(); });
    }
}

void Component::Retire() {
    // With `_retired` set, the sync below can only stop routines and disable, so `OnDisable` comes
    // before `OnDestroy` and nothing is created this late.
    if (std::exchange(_retired, true)) return;
    SyncWithObject();
    if (_created) Guarded(_object->Name(), [this] { OnDestroy(); });
}

}  // namespace vantor
