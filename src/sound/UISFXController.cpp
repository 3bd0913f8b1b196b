/*
 * Describes the clips on top of the base player's own field, and runs the base setup only for the
 * object that becomes the singleton instance.
 */
#include "sound/UISFXController.h"

#include "engine/assets/Fields.h"

namespace vantor {

void UISFXController::Describe(Fields& fields) {
    // Without this call _audioSource would go undescribed.
    SoundEffectPlayer::Describe(fields);
    fields("_buttonClickSFX", _buttonClickSFX);
    fields("_purchaseSFX", _purchaseSFX);
    fields("_levelCompleteSFX", _levelCompleteSFX);
    fields("_levelFailSFX", _levelFailSFX);
    fields("_readySFX", _readySFX);
    fields("_fightSFX", _fightSFX);
    fields("_vsOpenSFX", _vsOpenSFX);
    fields("_rewardClaimSFX", _rewardClaimSFX);
    fields("_rewardFillSFX", _rewardFillSFX);
    fields("_heroUnlockSFX", _heroUnlockSFX);
    fields("_tutorialCompleteSFX", _tutorialCompleteSFX);
    fields("_kOSFX", _kOSFX);
    fields("_notEnoughCoinsSFX", _notEnoughCoinsSFX);
}

void UISFXController::OnCreate() {
    // The instance is claimed first, so a refused one adds no source.
    if (BecomeInstance()) SoundEffectPlayer::OnCreate();
}

}  // namespace vantor
