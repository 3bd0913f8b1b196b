/*
 * Lists a world's fields under the names that its asset data uses, so a renamed key no longer
 * finds old data.
 */
#include "battle/level/WorldDefinition.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Sprite.h"

namespace vantor {

void WorldDefinition::Describe(Fields& fields) {
    fields("WorldName", WorldName)("WorldNumber", WorldNumber)("WorldIcon", WorldIcon);
    fields("GameplayMusic", GameplayMusic)("Environment", Environment)("Levels", Levels);
}

}  // namespace vantor
