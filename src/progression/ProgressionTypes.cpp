#include "progression/ProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterProgressionTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
