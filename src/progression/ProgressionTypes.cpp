#include "progression/ProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "progression/RateUs.h"

namespace vantor {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.AddComponent<RateUs>("RateUs");
}

}  // namespace vantor
