#include "monetization/MonetizationTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterMonetizationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
