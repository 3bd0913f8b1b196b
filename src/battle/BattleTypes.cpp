#include "battle/BattleTypes.h"

#include "battle/effects/SFXController.h"
#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterBattleTypes(TypeRegistry& types) {
    types.AddComponent<SFXController>("SFXController");
}

}  // namespace vantor
