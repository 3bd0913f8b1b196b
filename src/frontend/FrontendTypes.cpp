#include "frontend/FrontendTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterFrontendTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
