#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vantor {

/// Base of everything that a `Handle` can name and that can own a subscription. Main thread only.
class Tracked {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  // 0 names nothing

        bool operator==(const Id&) const = default;
    };

    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id TrackingId() const { return _id; }

    /// The bearer of the id, or null once it is gone.
    static Tracked* Lookup(Id id);

private:
    Id _id;
};

template <class Derived, class Base>
concept SubclassOf = !std::same_as<Derived, Base> && std::convertible_to<Derived*, Base*>;

/// A weak, generation-checked reference that reads as empty once its target is gone. `T` is a `Tracked` class or an
/// interface that one implements; it need be complete only where the handle is made from a pointer or followed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _id(IdOf(target)) {}

    template <SubclassOf<T> U>
    Handle(Handle<U> other) : _id(other.TrackingId()) {}

    T* Get() const {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<T*>(Tracked::Lookup(_id));
        } else {
            return dynamic_cast<T*>(Tracked::Lookup(_id));
        }
    }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        assert(target && "followed an empty handle");
        return *target;
    }

    explicit operator bool() const { return Tracked::Lookup(_id) != nullptr; }

    /// Equal when both name the same live target, or both read as empty.
    friend bool operator==(Handle a, Handle b) { return Tracked::Lookup(a._id) == Tracked::Lookup(b._id); }

    Tracked::Id TrackingId() const { return _id; }

private:
    static Tracked::Id IdOf(const T* target) {
        const auto* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->TrackingId() : Tracked::Id{};
    }

    Tracked::Id _id;
};

}  // namespace vantor
