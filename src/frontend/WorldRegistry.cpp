/*
 * Looks worlds up by index in a list filled from data, and answers a bad index with null rather
 * than reading outside the list.
 */
#include "frontend/WorldRegistry.h"

#include "battle/level/WorldDefinition.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace vantor {

void WorldRegistry::Describe(Fields& fields) {
    fields("_worlds", _worlds);
}

const WorldDefinition* WorldRegistry::GetWorld(int index) const {
    if (index >= 0 && index < WorldCount()) return _worlds[static_cast<std::size_t>(index)];
    Log::Warning("[WorldRegistry] World index {} out of range.", index);
    return nullptr;
}

}  // namespace vantor
