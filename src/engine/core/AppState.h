#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/System.h"

namespace vantor {

/// One object for each type, for the life of the app: what would otherwise be static state, and the outside services.
class AppStore {
public:
    static AppStore& Current();

    /// The app's `T`, default-constructed on first use. Objects are destroyed in the reverse order of their making.
    template <class T>
    T& GetOrCreate() {
        if (T* existing = Find<T>()) return *existing;
        const std::lock_guard lock(_mutex);
        if (T* existing = Find<T>()) return *existing;
        auto created = std::make_shared<T>();
        if constexpr (std::is_base_of_v<System, T>) _systems.push_back(created.get());
        _owned.push_back({SlotOf<T>(), created});
        Provide<T>(*created);
        return *created;
    }

    /// Makes `service` the app's `T`. The caller keeps it alive for as long as the engine.
    template <class T>
    void Provide(std::type_identity_t<T>& service) {
        _slots[SlotOf<T>()] = &service;
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(_slots[SlotOf<T>()].load());
    }

    void RunSystems(Phase phase);

    /// Destroys the objects that the store made.
    void Clear();

private:
    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> object;
    };

    static constexpr std::size_t CAPACITY = 128;

    static std::size_t NextSlot();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::array<std::atomic<void*>, CAPACITY> _slots{};
    std::recursive_mutex _mutex;
    std::vector<Owned> _owned;
    std::vector<System*> _systems;
};

/// The running app's one `T`, made on first use. A static manager keeps its state here, so that a test can quit and
/// start the game again. Safe on any thread, but a `Tracked` type must first be asked for on the main one.
template <class T>
T& AppState() {
    return AppStore::Current().GetOrCreate<T>();
}

/// The implementation of an interface that the app provided, or null. Safe on any thread.
template <class Interface>
Interface* FindService() {
    return AppStore::Current().Find<Interface>();
}

/// As `FindService`, for a service that the app cannot run without.
template <class Interface>
Interface& Service() {
    if (auto* service = FindService<Interface>()) return *service;
    throw std::logic_error(std::string("the app provides no ") + typeid(Interface).name());
}

}  // namespace vantor
