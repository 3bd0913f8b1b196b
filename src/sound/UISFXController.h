/*
 * Pairs each interface sound with a clip pointer and a method that hands the clip to the base
 * player. The methods share one const signature, so a caller can choose one through a member
 * pointer, as the tutorial manager does.
 */
#pragma once

#include "engine/core/Singleton.h"
#include "sound/SoundEffectPlayer.h"

namespace vantor {

/// The scene's interface sounds. They overlap one another, and one without a clip is silent.
class UISFXController final : public SoundEffectPlayer, public Singleton<UISFXController> {
public:
    void Describe(Fields& fields) override;

    // Playing through the base applies the shared source and the current volume.
    void PlayButtonClick() const { Play(_buttonClickSFX); }
    void PlayPurchase() const { Play(_purchaseSFX); }
    void PlayLevelComplete() const { Play(_levelCompleteSFX); }
    void PlayLevelFail() const { Play(_levelFailSFX); }
    void PlayReady() const { Play(_readySFX); }
    void PlayFight() const { Play(_fightSFX); }
    void PlayVSOpen() const { Play(_vsOpenSFX); }
    void PlayRewardClaim() const { Play(_rewardClaimSFX); }
    void PlayRewardFill() const { Play(_rewardFillSFX); }
    void PlayHeroUnlock() const { Play(_heroUnlockSFX); }
    void PlayTutorialComplete() const { Play(_tutorialCompleteSFX); }
    void PlayKO() const { Play(_kOSFX); }
    void PlayNotEnoughCoins() const { Play(_notEnoughCoinsSFX); }

private:
    void OnCreate() override;

    // The clips are filled in through Describe and are not deleted here. A new sound needs a
    // pointer, a line in Describe and a play method.
    const AudioClip* _buttonClickSFX = nullptr;
    const AudioClip* _purchaseSFX = nullptr;
    const AudioClip* _levelCompleteSFX = nullptr;
    const AudioClip* _levelFailSFX = nullptr;
    const AudioClip* _readySFX = nullptr;
    const AudioClip* _fightSFX = nullptr;
    const AudioClip* _vsOpenSFX = nullptr;
    const AudioClip* _rewardClaimSFX = nullptr;
    const AudioClip* _rewardFillSFX = nullptr;
    const AudioClip* _heroUnlockSFX = nullptr;
    const AudioClip* _tutorialCompleteSFX = nullptr;
    const AudioClip* _kOSFX = nullptr;
    const AudioClip* _notEnoughCoinsSFX = nullptr;
};

}  // namespace vantor
