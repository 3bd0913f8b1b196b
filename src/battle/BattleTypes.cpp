#include "battle/BattleTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterBattleTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vantor
