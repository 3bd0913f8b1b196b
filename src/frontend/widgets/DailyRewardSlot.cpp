/*
 * Fills one reward card from an entry and two flags, skipping widgets that are not assigned.
 */
#include "frontend/widgets/DailyRewardSlot.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/DailyRewardDefinition.h"

namespace vantor {

void DailyRewardSlot::Describe(Fields& fields) {
    fields("_rewardIcon", _rewardIcon)("_amountText", _amountText);
    fields("_highlightBorder", _highlightBorder)("_claimedOverlay", _claimedOverlay);
}

void DailyRewardSlot::Refresh(const DailyRewardEntry& entry, bool isClaimed, bool isToday) {
    if (_rewardIcon) _rewardIcon->SetSprite(isClaimed ? entry.ClaimedIcon : entry.UnclaimedIcon);
    // Written without a thousands separator, so 1250 reads "+1250".
    if (_amountText) _amountText->SetText("+" + std::to_string(entry.CurrencyAmount));
    // The border and the overlay are independent: today's card shows both once it is claimed.
    if (_highlightBorder) _highlightBorder->SetEnabled(isToday);
    if (_claimedOverlay) _claimedOverlay->SetEnabled(isClaimed);
}

}  // namespace vantor
