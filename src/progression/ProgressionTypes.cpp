/*
 * Enters this module's components and assets in the type registry, each under a name written out
 * as a string. Renaming a class therefore leaves its registered name as it was, while changing a
 * string parts the type from whatever still uses the old one.
 */
#include "progression/ProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"
#include "progression/DailyRewardDefinition.h"
#include "progression/DailyRewardService.h"
#include "progression/DebugCurrencyAdder.h"
#include "progression/HeroUnlockConfig.h"
#include "progression/PlayerCurrencyService.h"
#include "progression/RateUs.h"
#include "progression/RewardProgressService.h"

namespace vantor {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.AddComponent<RateUs>("RateUs");
    types.AddComponent<PlayerCurrencyService>("PlayerCurrencyService");
    types.AddComponent<CharacterRoster>("CharacterRoster");
    types.AddComponent<DebugCurrencyAdder>("DebugCurrencyAdder");
    // DailyRewardEntry has no entry of its own, being neither component nor asset but a part of
    // DailyRewardDefinition.
    types.AddAsset<CharacterDefinition>("CharacterDefinition", "Vantor/Character Definition", "Character_New");
    types.AddComponent<DailyRewardService>("DailyRewardService");
    types.AddAsset<DailyRewardDefinition>("DailyRewardDefinition", "Vantor/Daily Reward Definition", "DailyRewardDef");
    types.AddComponent<RewardProgressService>("RewardProgressService");
    types.AddAsset<HeroUnlockConfig>("HeroUnlockConfig", "Vantor/Hero Unlock Config", "HeroUnlockConfig_New");
}

}  // namespace vantor
