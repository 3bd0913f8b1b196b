/*
 * Draws the reward calendar from the service's state and passes claims back to it. `OnShow` does
 * the whole drawing, and a successful claim calls it again, so cards and button are derived from
 * the service in one place.
 */
#include "frontend/panels/DailyRewardPanel.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "frontend/widgets/DailyRewardSlot.h"
#include "progression/DailyRewardDefinition.h"
#include "progression/DailyRewardService.h"
#include "sound/UISFXController.h"

namespace vantor {

void DailyRewardPanel::Describe(Fields& fields) {
    fields("_definition", _definition)("_slots", _slots)("_claimButtonText", _claimButtonText);
    fields.Required("_claimButton", _claimButton).Required("_closeButton", _closeButton);
}

void DailyRewardPanel::OnCreate() {
    _claimButton->OnClick.Subscribe(this, &DailyRewardPanel::OnClaimClicked);
    RouteToFlow(_closeButton, &UIFlowController::DailyReward_OnClose);
}

void DailyRewardPanel::OnShow() {
    const auto service = DailyRewardService::Instance();
    if (!_definition || !service) return;

    const bool canClaim = service->CanClaimToday();
    const auto today = static_cast<std::size_t>(service->TodayIndex());
    // Stops at the shorter list, so surplus cards stay untouched and surplus days are not drawn.
    for (std::size_t day = 0; day < std::min(_slots.size(), _definition->Days.size()); ++day) {
        // With today at index 2, days 0 and 1 are claimed, and day 2 only once the service refuses
        // another claim. Day 3 onwards is still open.
        const bool isClaimed = day < today || (day == today && !canClaim);
        if (_slots[day]) _slots[day]->Refresh(_definition->Days[day], isClaimed, day == today);
    }
    _claimButton->SetInteractable(canClaim);
    if (_claimButtonText) _claimButtonText->SetText(canClaim ? "Claim" : "Come Back Tomorrow");
}

void DailyRewardPanel::OnClaimClicked() {
    const auto service = DailyRewardService::Instance();
    // A refused claim ends here, without sound or redraw.
    if (!_definition || !service || service->Claim(*_definition) == DailyRewardService::NO_CLAIM) return;
    if (auto sounds = UISFXController::Instance()) sounds->PlayRewardClaim();
    OnShow();
}

}  // namespace vantor
