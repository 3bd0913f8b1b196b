/*
 * Finds overlapping triggers in two passes. The first collects the active pairs and compares them
 * with those of the step before; the second tells the colliders. No handler runs during the
 * search, so the raw pointers in `_triggers` cannot go stale while they are in use.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/physics/PhysicsProxy.h"

namespace vantor {

namespace {

/// Room for several fighters in a heap, so that no fight has to allocate.
constexpr std::size_t EXPECTED_PAIRS = 512;

// Checked anew before each call, because an earlier handler may have destroyed or disabled either
// collider.
void Tell(Handle<Collider> listener, Handle<Collider> other) {
    if (!listener || !other || !listener->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) return;
    Guarded("OnTriggerEnter", [&] { listener->OnTriggerEnter.Raise(*other); });
}

}  // namespace

TriggerContacts::TriggerContacts() {
    _touching.reserve(EXPECTED_PAIRS);
    _touchedBefore.reserve(EXPECTED_PAIRS);
    _entries.reserve(EXPECTED_PAIRS);
}

void TriggerContacts::Update(std::span<const std::unique_ptr<PhysicsProxy>> proxies) {
    _triggers.clear();
    for (const auto& proxy : proxies) {
        if (proxy->GetCollider().IsTrigger()) _triggers.push_back(proxy.get());
    }
    FindEntries();
    RaiseEntries();
}

void TriggerContacts::FindEntries() {
    // The swap keeps the storage of both lists, so a step allocates only when it outgrows them.
    _touchedBefore.swap(_touching);
    _touching.clear();
    _entries.clear();
    for (std::size_t i = 0; i < _triggers.size(); ++i) {
        const PhysicsProxy& first = *_triggers[i];
        for (const PhysicsProxy* second : std::span(_triggers).subspan(i + 1)) {
            if (first.Assembly() == second->Assembly() || !first.Touches(*second)) continue;
            // The search below needs sorted pairs. They come out so as long as the proxies arrive
            // with rising serials: 1, 2 and 5 give (1,2), (1,5), (2,5).
            const Pair& pair = _touching.emplace_back(first.Serial(), second->Serial());
            if (!std::ranges::binary_search(_touchedBefore, pair)) {
                _entries.emplace_back(&first.GetCollider(), &second->GetCollider());
            }
        }
    }
}

void TriggerContacts::RaiseEntries() {
    for (const auto& [first, second] : _entries) {
        Tell(first, second);
        Tell(second, first);
    }
}

}  // namespace vantor
