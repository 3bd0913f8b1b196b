#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace vantor {

/// A multicast notification that any thread may raise, join or leave. Handlers run on the raising thread, in the order
/// they subscribed and with no lock held; so a raise that is under way may still call one that has just left.
template <class... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        const std::lock_guard lock(_mutex);
        const Subscription id{++_lastId};
        auto entries = std::make_shared<Entries>(*_entries);
        entries->emplace_back(id, std::move(handler));
        _entries = std::move(entries);
        return id;
    }

    void Unsubscribe(Subscription id) {
        const std::lock_guard lock(_mutex);
        auto entries = std::make_shared<Entries>(*_entries);
        std::erase_if(*entries, [id](const auto& entry) { return entry.first == id; });
        _entries = std::move(entries);
    }

    void Raise(Args... args) const {
        const auto entries = Snapshot();
        for (const auto& entry : *entries) entry.second(args...);
    }

private:
    using Entries = std::vector<std::pair<Subscription, Handler>>;

    std::shared_ptr<const Entries> Snapshot() const {
        const std::lock_guard lock(_mutex);
        return _entries;
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Entries> _entries = std::make_shared<Entries>();
    std::uint32_t _lastId = 0;
};

}  // namespace vantor
