#include "frontend/FrontendTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "frontend/UINavigator.h"

namespace vantor {

void RegisterFrontendTypes(TypeRegistry& types) {
    types.AddComponent<UINavigator>("UINavigator");
}

}  // namespace vantor
