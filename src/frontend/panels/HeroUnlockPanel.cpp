/*
 * Presents one fighter, handed over through Inject, as a prize for a rewarded advertisement.
 * Refusing resets the reward cycle, and so does a claim once the advertisement is rewarded and
 * both target and roster are at hand. Either path ends in Hide, whose handler gives the
 * level-complete panel its Next button back.
 */
#include "frontend/panels/HeroUnlockPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/RewardedAd.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/LevelCompletePanel.h"
#include "progression/CharacterDefinition.h"
#include "progression/CharacterRoster.h"
#include "progression/RewardProgressService.h"
#include "sound/AudioManager.h"

namespace vantor {
namespace {

void ResetCycle() {
    if (auto progress = RewardProgressService::Instance()) progress->ResetCycle();
}

}  // namespace

void HeroUnlockPanel::Describe(Fields& fields) {
    fields("_heroNameText", _heroNameText)("_heroImage", _heroImage);
    fields.Required("_claimButton", _claimButton).Required("_noThanksButton", _noThanksButton);
}

// Call this before showing the panel, as LevelCompletePanel::PrepareOffer does. A null character
// or sprite leaves the earlier name or picture standing, yet the target itself is always replaced.
void HeroUnlockPanel::Inject(const CharacterDefinition* character, const Sprite* heroSprite, bool isFree) {
    _targetCharacter = character;
    _isFree = isFree;
    if (_heroNameText && character) _heroNameText->SetText(character->CharacterName);
    if (_heroImage && heroSprite) _heroImage->SetSprite(heroSprite);
}

void HeroUnlockPanel::OnCreate() {
    _claimButton->OnClick.Subscribe(this, &HeroUnlockPanel::OnClaimClicked);
    _noThanksButton->OnClick.Subscribe(this, &HeroUnlockPanel::OnNoThanksClicked);
}

void HeroUnlockPanel::OnShow() {
    if (auto music = AudioManager::Instance()) music->DuckMusic();
}

// LevelCompletePanel keeps Next disabled while this offer is pending, so hiding is what enables it
// again, whichever button was pressed.
void HeroUnlockPanel::OnHide() {
    if (auto music = AudioManager::Instance()) music->RestoreMusic();
    const auto navigator = UINavigator::Instance();
    if (auto* panel = navigator ? navigator->GetPanel<LevelCompletePanel>(UIPanelID::LevelComplete) : nullptr) {
        panel->EnableNextButton();
    }
}

void HeroUnlockPanel::OnClaimClicked() {
    RewardedAd::Offer("hero_unlock_claim", this, [this] { OnRewarded(); });
}

void HeroUnlockPanel::OnRewarded() {
    const auto roster = CharacterRoster::Instance();
    if (_targetCharacter && roster) {
        // A free fighter is unlocked without changing the selection; a paid one is selected only
        // if the purchase goes through.
        if (_isFree) {
            roster->Unlock(_targetCharacter);
        } else if (roster->Purchase(_targetCharacter)) {
            roster->Select(_targetCharacter);
        }
        ResetCycle();
    }
    Hide();
}

void HeroUnlockPanel::OnNoThanksClicked() {
    ResetCycle();
    Hide();
}

}  // namespace vantor
