/*
 * Names the keys of the fighter and its two pictures; Describe itself does not check that they are
 * set.
 */
#include "progression/HeroUnlockConfig.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "progression/CharacterDefinition.h"

namespace vantor {

void HeroUnlockConfig::Describe(Fields& fields) {
    fields("CharacterToUnlock", CharacterToUnlock);
    fields("RewardRenderSprite", RewardRenderSprite)("HeroUnlockSprite", HeroUnlockSprite);
}

}  // namespace vantor
