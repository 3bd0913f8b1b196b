#include "tutorial/TutorialTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterTutorialTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
