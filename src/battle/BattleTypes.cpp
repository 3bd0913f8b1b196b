#include "battle/BattleTypes.h"

#include "battle/DuelTypes.h"
#include "battle/effects/SFXController.h"
#include "battle/level/MainMenuEnvironmentSO.h"
#include "battle/level/VerticalFogEffect.h"
#include "engine/assets/TypeRegistry.h"

namespace vantor {

void RegisterBattleTypes(TypeRegistry& types) {
    RegisterDuelTypes(types);
    types.AddComponent<SFXController>("SFXController");
    types.AddAsset<MainMenuEnvironmentSO>("MainMenuEnvironmentSO", "Level System/Main Menu Environment",
                                          "MainMenuEnvironment");
    types.AddComponent<VerticalFogEffect>("VerticalFogEffect");
}

}  // namespace vantor
