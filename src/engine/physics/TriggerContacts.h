#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace vantor {

class Collider;
class PhysicsProxy;

/// Remembers which triggers overlap from one physics step to the next, and reports those that have just met.
class TriggerContacts {
public:
    TriggerContacts();

    /// Raises `OnTriggerEnter` for the new pairs, in the order of `proxies`. The handlers may change anything.
    void Update(std::span<const std::unique_ptr<PhysicsProxy>> proxies);

private:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // serials, the lesser first

    void FindEntries();
    void RaiseEntries();

    std::vector<const PhysicsProxy*> _triggers;
    std::vector<Pair> _touching;  // sorted
    std::vector<Pair> _touchedBefore;
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> _entries;
};

}  // namespace vantor
