/*
 * Names the keys under which a fighter's values are described; IsOwned and IsSelected are absent
 * because CharacterRoster sets them at run time.
 */
#include "progression/CharacterDefinition.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Sprite.h"

namespace vantor {

void CharacterDefinition::Describe(Fields& fields) {
    fields("CharacterName", CharacterName)("Price", Price)("MaxHealth", MaxHealth)("AttackDamage", AttackDamage);
    fields("Icon", Icon)("DefeatPortrait", DefeatPortrait);
    fields("PlayerPrefab", PlayerPrefab)("PreviewPrefab", PreviewPrefab);
}

}  // namespace vantor
