/*
 * Builds a single registry by handing it to each module's registration function in turn, then
 * returns it by value. `Game` keeps the result as its first member and mounts the resources with
 * it. A new module has to be called here for the game to know its types.
 */
#include "app/GameTypes.h"

#include "battle/BattleTypes.h"
#include "engine/EngineTypes.h"
#include "frontend/FrontendTypes.h"
#include "monetization/MonetizationTypes.h"
#include "progression/ProgressionTypes.h"
#include "recognition/RecognitionTypes.h"
#include "services/local/LocalServices.h"
#include "sound/SoundTypes.h"
#include "tutorial/TutorialTypes.h"

namespace vantor {

TypeRegistry GameTypes() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    LocalServices::RegisterTypes(types);
    RegisterRecognitionTypes(types);
    RegisterSoundTypes(types);
    RegisterMonetizationTypes(types);
    RegisterProgressionTypes(types);
    RegisterBattleTypes(types);
    RegisterTutorialTypes(types);
    RegisterFrontendTypes(types);
    return types;
}

}  // namespace vantor
