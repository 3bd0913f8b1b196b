/*
 * Runs the systems of a phase in the order they were made, and takes down the store's own objects
 * newest first.
 */
#include "engine/core/AppState.h"

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Guard.h"

namespace vantor {

AppStore& AppStore::Current() {
    return Engine::Current().Store();
}

void AppStore::RunSystems(Phase phase) {
    // By index: one system may be the first to ask for another.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i]->GetPhase() == phase) Guarded(NameOf(phase), [&] { _systems[i]->Run(); });
    }
}

void AppStore::Clear() {
    while (!_owned.empty()) {
        Owned last = std::move(_owned.back());
        _owned.pop_back();
        // The slot is emptied only after this, so the object can still be found while its
        // destructor runs.
        last.object.reset();
        _slots[last.slot] = nullptr;
    }
    _systems.clear();
}

std::size_t AppStore::NextSlot() {
    // Shared by all stores in the process, so a type keeps its slot when a new engine starts.
    static std::atomic<std::size_t> next = 0;
    const std::size_t slot = next++;
    if (slot >= CAPACITY) throw std::length_error("too many kinds of app state");
    return slot;
}

}  // namespace vantor
