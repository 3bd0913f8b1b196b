/*
 * Binds the asset's field names to its members, so the values can be tuned as data.
 */
#include "battle/enemy/DifficultySettings.h"

#include "engine/assets/Fields.h"

namespace vantor {

void DifficultySettings::Describe(Fields& fields) {
    fields("Level", Level)("ReactionDelay", ReactionDelay)("AttackCooldown", AttackCooldown);
    fields("GroundAttackOnly", GroundAttackOnly)("HitStaggerDuration", HitStaggerDuration);
    // `EnemyAI` compares the first two with random values, so 0 means practically never and 1
    // means no hindrance.
    fields.InRange("Aggression", Aggression, 0, 1).InRange("PunishChance", PunishChance, 0, 1)("Quality", Quality);
    fields("HorizontalWeight", HorizontalWeight)("VerticalWeight", VerticalWeight)("DiagonalWeight", DiagonalWeight);
    fields("UpperCutWeight", UpperCutWeight)("OvalWeight", OvalWeight)("SineWaveWeight", SineWaveWeight);
}

}  // namespace vantor
