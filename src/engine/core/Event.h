#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace vantor {

template <class T>
concept MemberFunction = std::is_member_function_pointer_v<T>;

/// Names one subscription to one event.
enum class Subscription : std::uint32_t { None };

/// A typed multicast notification; handlers run in the order they subscribed. Main thread only.
///
/// A subscription ends with its owner, so nothing has to unsubscribe when destroyed. During a raise anything may
/// subscribe (it is called from the next raise on), unsubscribe (it is not called any more) or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(const Tracked* owner, Handler handler) {
        if (!_list) _list = std::make_shared<List>();
        _list->Sweep();
        const Subscription id{++_list->lastId};
        _list->entries.push_back(std::make_unique<Entry>(Entry{owner->TrackingId(), id, std::move(handler)}));
        return id;
    }

    /// Subscribes a method of `owner`, which takes either all of the event's arguments or none.
    template <class Owner, MemberFunction Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(owner, Handler([owner, method]([[maybe_unused]] Args... args) {
                             if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                                 (owner->*method)(args...);
                             } else {
                                 (owner->*method)();
                             }
                         }));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        EndWhere([id = owner->TrackingId()](const Entry& entry) { return entry.owner == id; });
    }

    void Unsubscribe(Subscription id) {
        EndWhere([id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() {
        EndWhere([](const Entry&) { return true; });
    }

    void Raise(Args... args) const {
        if (!_list) return;
        const Raising raising(_list);
        const auto& entries = raising.list->entries;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]->IsLive()) entries[i]->handler(args...);
        }
    }

private:
    struct Entry {
        Tracked::Id owner;
        Subscription id;
        Handler handler;

        bool IsLive() const { return Tracked::Lookup(owner) != nullptr; }
    };

    struct List {
        std::vector<std::unique_ptr<Entry>> entries;  // boxed, so that a running handler never moves
        std::uint32_t lastId = 0;
        int raiseDepth = 0;

        void Sweep() {
            if (raiseDepth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        }
    };

    /// Keeps the list alive and in place for the length of a raise.
    struct Raising {
        explicit Raising(std::shared_ptr<List> raised) : list(std::move(raised)) { ++list->raiseDepth; }
        ~Raising() { --list->raiseDepth; }

        std::shared_ptr<List> list;
    };

    template <class Predicate>
    void EndWhere(Predicate matches) {
        if (!_list) return;
        for (auto& entry : _list->entries) {
            if (matches(*entry)) entry->owner = {};
        }
        _list->Sweep();
    }

    std::shared_ptr<List> _list;
};

}  // namespace vantor
