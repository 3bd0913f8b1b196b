#include "engine/core/Handle.h"

#include <vector>

namespace vantor {
namespace {

struct Slot {
    Tracked* bearer = nullptr;
    std::uint32_t generation = 1;
};

// The table belongs to the process, not to an engine, so a handle left over from an earlier run still reads as empty.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        freeSlots.reserve(slots.capacity());  // so that the destructor never allocates
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot].bearer = this;
    _id = {slot, slots[slot].generation};
}

Tracked::~Tracked() {
    Slot& slot = slots[_id.slot];
    slot.bearer = nullptr;
    ++slot.generation;
    freeSlots.push_back(_id.slot);
}

Tracked* Tracked::Lookup(Id id) {
    return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].bearer : nullptr;
}

}  // namespace vantor
