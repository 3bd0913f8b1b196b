/*
 * Describes the week's rewards, each with two icons and an amount.
 */
#include "progression/DailyRewardDefinition.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"

namespace vantor {

void DailyRewardEntry::Describe(Fields& fields) {
    fields("ClaimedIcon", ClaimedIcon)("UnclaimedIcon", UnclaimedIcon)("CurrencyAmount", CurrencyAmount);
    // An amount of -1 would read as NO_CLAIM to the caller of Claim.
    fields.Check(CurrencyAmount >= 0, "CurrencyAmount", "must not be negative");
}

void DailyRewardDefinition::Describe(Fields& fields) {
    fields("Days", Days);
}

}  // namespace vantor
