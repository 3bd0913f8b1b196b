/*
 * Shows a shortfall and grants a fixed number of coins once an advertisement is rewarded. Closing
 * it needs no flow: both the close button and the reward lead to Hide.
 */
#include "frontend/panels/NotEnoughCoinsPanel.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/RewardedAd.h"
#include "frontend/widgets/CoinText.h"
#include "progression/PlayerCurrencyService.h"
#include "sound/UISFXController.h"

namespace vantor {

void NotEnoughCoinsPanel::Describe(Fields& fields) {
    fields("_messageText", _messageText)("_rewardText", _rewardText)("_coinReward", _coinReward);
    fields.Required("_addCoinsButton", _addCoinsButton).Required("_closeButton", _closeButton);
}

// Takes the missing amount, not the price: at a price of 500 with 300 coins held, pass 200.
void NotEnoughCoinsPanel::Inject(int shortfall) {
    if (_messageText) _messageText->SetText("You need " + Format::N0(shortfall) + " more coins!");
}

// The reward does not change at run time, so its text is set once here.
void NotEnoughCoinsPanel::OnCreate() {
    CoinText::ShowGain(_rewardText, _coinReward);
    _addCoinsButton->OnClick.Subscribe(this, &NotEnoughCoinsPanel::OnAddCoinsClicked);
    _closeButton->OnClick.Subscribe(this, &NotEnoughCoinsPanel::Hide);
}

void NotEnoughCoinsPanel::OnAddCoinsClicked() {
    RewardedAd::Offer("not_enough_coins", this, [this] { OnRewarded(); });
}

// Pays the same _coinReward that the text promised.
void NotEnoughCoinsPanel::OnRewarded() {
    if (auto currency = PlayerCurrencyService::Instance()) currency->Add(_coinReward);
    if (auto sounds = UISFXController::Instance()) sounds->PlayRewardClaim();
    Hide();
}

}  // namespace vantor
