/*
 * Plays the defeat sound, ducks the music and shows the selected fighter's defeat portrait. Its
 * two buttons lead back to the flow: retry calls it directly, while revive goes through a rewarded
 * advertisement first.
 */
#include "frontend/panels/LevelFailPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "frontend/RewardedAd.h"
#include "frontend/UIFlowController.h"
#include "monetization/MonetizationServices.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"
#include "sound/AudioManager.h"
#include "sound/UISFXController.h"

namespace vantor {

void LevelFailPanel::Describe(Fields& fields) {
    fields.Required("_retryButton", _retryButton).Required("_reviveButton", _reviveButton);
    fields("_defeatPortraitImage", _defeatPortraitImage);
}

void LevelFailPanel::OnCreate() {
    _retryButton->OnClick.Subscribe(this, &LevelFailPanel::OnRetryClicked);
    _reviveButton->OnClick.Subscribe(this, &LevelFailPanel::OnReviveClicked);
}

void LevelFailPanel::OnShow() {
    if (auto music = AudioManager::Instance()) music->DuckMusic();
    if (auto sounds = UISFXController::Instance()) sounds->PlayLevelFail();
    RefreshPortrait();
}

void LevelFailPanel::OnHide() {
    if (auto music = AudioManager::Instance()) music->RestoreMusic();
}

// The flow is told first, and the interstitial is requested after it, whether or not there is a
// flow.
void LevelFailPanel::OnRetryClicked() {
    if (_flow) _flow->LevelFail_OnRetry();
    MonetizationServices::Ads::ShowInterstitial("level_fail_retry");
}

void LevelFailPanel::OnReviveClicked() {
    RewardedAd::Offer("level_fail_revive", this, [this] {
        // The reward arrives in a later callback, by which time the panel may have been hidden; a
        // revive then no longer applies.
        if (_flow && IsVisible()) _flow->LevelFail_OnRevive();
    });
}

// A missing roster, fighter or portrait all end as a null sprite. The image is then disabled, and
// it is enabled again once a portrait exists.
void LevelFailPanel::RefreshPortrait() {
    if (!_defeatPortraitImage) return;
    const auto roster = CharacterRoster::Instance();
    const CharacterDefinition* fighter = roster ? roster->SelectedCharacter() : nullptr;
    const Sprite* portrait = fighter ? fighter->DefeatPortrait : nullptr;
    _defeatPortraitImage->SetSprite(portrait);
    _defeatPortraitImage->SetEnabled(portrait != nullptr);
}

}  // namespace vantor
