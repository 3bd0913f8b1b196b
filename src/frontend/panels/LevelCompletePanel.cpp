/*
 * Showing the panel pays the level's coins, starts the multiplier wheel, records a step of the
 * reward cycle and saves the win, in that order. The fill then animates from the old amount to the
 * new one, and its end either opens the hero offer or enables Next. The outcome is settled before
 * the animation starts and kept in a flag that FinishFill reads. Hiding stops the tween and the
 * wheel and clears the flags that let the next show pay again.
 */
#include "frontend/panels/LevelCompletePanel.h"

#include <cmath>
#include <utility>

#include "battle/level/LevelDefinition.h"
#include "battle/level/LevelManager.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/HeroUnlockPanel.h"
#include "frontend/widgets/CoinText.h"
#include "frontend/widgets/MultiplierWheelController.h"
#include "monetization/MonetizationServices.h"
#include "progression/HeroUnlockConfig.h"
#include "progression/PlayerCurrencyService.h"
#include "progression/RewardProgressService.h"
#include "sound/AudioManager.h"
#include "sound/UISFXController.h"

namespace vantor {
namespace {

constexpr int COINS_WITHOUT_A_LEVEL = 500;

void Pay(int amount) {
    if (auto currency = PlayerCurrencyService::Instance()) currency->Add(amount);
}

}  // namespace

void LevelCompletePanel::Describe(Fields& fields) {
    fields("_unlockConfig", _unlockConfig)("_rewardRenderBack", _rewardRenderBack);
    fields("_rewardRenderFront", _rewardRenderFront)("_fillPercentText", _fillPercentText)("_fillBar", _fillBar);
    fields("_fillAnimDuration", _fillAnimDuration)("_fillAnimDelay", _fillAnimDelay);
    fields("_coinRewardText", _coinRewardText)("_claimEffect", _claimEffect)("_multiplierWheel", _multiplierWheel);
    fields.Required("_nextButton", _nextButton).InRange("_debugFillPercent", _debugFillPercent, 0, 100);
}

void LevelCompletePanel::EnableNextButton() {
    _nextButton->SetInteractable(true);
}

void LevelCompletePanel::OnCreate() {
    _nextButton->OnClick.Subscribe(this, &LevelCompletePanel::OnNextClicked);
}

void LevelCompletePanel::OnShow() {
    // A repeated show without a hide between stops here, so coins, progress and win are recorded
    // once. OnHide clears the flag for the next level.
    if (std::exchange(_progressRecorded, true)) return;
    if (auto sounds = UISFXController::Instance()) sounds->PlayLevelComplete();
    if (auto music = AudioManager::Instance()) music->DuckMusic();
    OfferCoins();
    RecordProgress();
    const auto levels = LevelManager::Instance();
    // Kept for OnNextClicked, which tells the interstitial whether this win was counted.
    _winCounted = levels && levels->SaveWin();
}

// Undoes what OnShow and OfferCoins set up. _winCounted is left alone, because OnNextClicked reads
// it after the flow has been called and may have hidden the panel.
void LevelCompletePanel::OnHide() {
    _fillTween.Kill();
    if (_multiplierWheel) {
        _multiplierWheel->StopWheel();
        _multiplierWheel->OnClaimed.Unsubscribe(this);
        _multiplierWheel->OnAutoNext.Unsubscribe(this);
    }
    if (_claimEffect) _claimEffect->SetActive(false);
    _coinsClaimed = false;
    _progressRecorded = false;
    if (auto music = AudioManager::Instance()) music->RestoreMusic();
}

// The base is paid at once, so it does not depend on the wheel being present or claimed. The
// wheel's events are subscribed on each recorded show and dropped again in OnHide.
void LevelCompletePanel::OfferCoins() {
    const auto levels = LevelManager::Instance();
    _baseCoins = levels && levels->CurrentLevel() ? levels->CurrentLevel()->CoinReward : COINS_WITHOUT_A_LEVEL;
    CoinText::ShowGain(_coinRewardText, _baseCoins);
    Pay(_baseCoins);
    if (!_multiplierWheel) return;

    _multiplierWheel->OnClaimed.Subscribe(this, &LevelCompletePanel::OnMultiplierClaimed);
    _multiplierWheel->OnAutoNext.Subscribe(this, &LevelCompletePanel::OnMultiplierAutoNext);
    _multiplierWheel->StartWheel(_baseCoins);
}

// Accepts one claim per show. With a base of 500 and a final amount of 1500, it adds 1000 and the
// text shows the full 1500.
void LevelCompletePanel::OnMultiplierClaimed(int finalAmount) {
    if (std::exchange(_coinsClaimed, true)) return;
    Pay(finalAmount - _baseCoins);  // the base was paid as the panel showed
    CoinText::ShowGain(_coinRewardText, finalAmount);
    if (_claimEffect) _claimEffect->SetActive(true);
}

// Moves on just as Next does, but without asking for an interstitial.
void LevelCompletePanel::OnMultiplierAutoNext() {
    if (_flow) _flow->LevelComplete_OnNext();
}

void LevelCompletePanel::OnNextClicked() {
    if (_flow) _flow->LevelComplete_OnNext();
    using MonetizationServices::Ads::LevelLeft;
    MonetizationServices::Ads::ShowInterstitial("level_complete", {},
                                                _winCounted ? LevelLeft::Counted : LevelLeft::Uncounted);
}

// Without an offer or a sprite, the images keep what they show.
void LevelCompletePanel::PlaceOfferPicture() {
    const HeroUnlockConfig* offer = CurrentOffer();
    if (!offer || !offer->RewardRenderSprite) return;
    if (_rewardRenderBack) _rewardRenderBack->SetSprite(offer->RewardRenderSprite);
    if (_rewardRenderFront) _rewardRenderFront->SetSprite(offer->RewardRenderSprite);
}

const HeroUnlockConfig* LevelCompletePanel::CurrentOffer() const {
    const auto progress = RewardProgressService::Instance();
    return progress && progress->CurrentConfig() ? progress->CurrentConfig() : _unlockConfig;
}

// The offer and the starting fill are read before the step is recorded, since recording may change
// both. A debug percentage above 0 forces the cycle to complete instead of adding a step.
void LevelCompletePanel::RecordProgress() {
    const auto progress = RewardProgressService::Instance();
    const HeroUnlockConfig* offer = CurrentOffer();
    PlaceOfferPicture();

    const float from = progress ? progress->FillAmount() : 0;
    const bool complete =
        progress && (_debugFillPercent > 0 ? progress->DebugForceComplete() : progress->RecordLevelComplete());
    _showHeroUnlockAfterAnim = complete && PrepareOffer(offer);
    // This has to come before AnimateFill, which can finish within the call and enable Next;
    // disabling it afterwards would undo that.
    _nextButton->SetInteractable(false);
    AnimateFill(from, progress ? progress->FillAmount() : 0);
}

// Returns true only if the unlock panel has received the offer, always as a free one. On false,
// FinishFill enables Next itself instead of opening the offer.
bool LevelCompletePanel::PrepareOffer(const HeroUnlockConfig* offer) const {
    if (!offer || !offer->CharacterToUnlock) {
        Log::Warning(
            "[LevelCompletePanel] Cycle complete but config or CharacterToUnlock is null! Assign HeroUnlockConfigs to "
            "RewardProgressService._unlockQueue in the Inspector.");
        return false;
    }
    const auto navigator = UINavigator::Instance();
    auto* panel = navigator ? navigator->GetPanel<HeroUnlockPanel>(UIPanelID::HeroUnlock) : nullptr;
    if (panel) panel->Inject(offer->CharacterToUnlock, offer->HeroUnlockSprite, true);
    // Without the panel, nothing would ever enable Next.
    return panel != nullptr;
}

void LevelCompletePanel::AnimateFill(float from, float to) {
    _fillTween.Kill();
    if (!_rewardRenderFront) return;
    SetFill(from);
    // With nothing to animate, the end is handled at once and no tween or sound is started.
    // Without the progress service both ends are 0 and this path is taken.
    if (Approximately(from, to)) return FinishFill();

    _fillTween = Tweens::Value(*this, from, to, _fillAnimDuration, [this](float fill) { SetFill(fill); });
    _fillTween.SetEase(Ease::OutCubic).SetDelay(_fillAnimDelay);
    _fillTween.OnStart([] {
        if (auto sounds = UISFXController::Instance()) sounds->PlayRewardFill();
    });
    _fillTween.OnComplete([this] {
        FinishFill();
        const auto sounds = UISFXController::Instance();
        if (sounds && _showHeroUnlockAfterAnim) sounds->PlayHeroUnlock();
    });
}

// Relies on AnimateFill having checked the front image. In the default rounding mode, a fill of
// 0.125 gives 12.5 and shows 12%, while 0.375 gives 37.5 and shows 38%.
void LevelCompletePanel::SetFill(float fill) {
    _rewardRenderFront->SetFillAmount(fill);
    if (_fillBar) _fillBar->SetFillAmount(fill);
    // Halves go to the even neighbour.
    if (_fillPercentText) _fillPercentText->SetText(fmt::format("{}%", std::lrint(fill * 100)));
}

// The flag is set only when PrepareOffer got the unlock panel from the navigator, which is why the
// navigator is not tested here. In that case Next stays disabled until HeroUnlockPanel::OnHide.
void LevelCompletePanel::FinishFill() {
    if (_showHeroUnlockAfterAnim) {
        UINavigator::Instance()->ShowPanel(UIPanelID::HeroUnlock);
    } else {
        EnableNextButton();
    }
}

}  // namespace vantor
