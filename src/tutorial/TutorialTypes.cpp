/*
 * Makes the lesson's three components and its step asset known to a type registry, under names
 * given as plain strings that do not follow a renamed class.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "tutorial/TutorialHandPointer.h"
#include "tutorial/TutorialHintUI.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepSO.h"

namespace vantor {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.AddComponent<TutorialManager>("TutorialManager");
    types.AddComponent<TutorialHintUI>("TutorialHintUI");
    types.AddComponent<TutorialHandPointer>("TutorialHandPointer");
    types.AddAsset<TutorialStepSO>("TutorialStepSO", "Tutorial/Tutorial Step", "TutorialStep");
}

}  // namespace vantor
