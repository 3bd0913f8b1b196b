#pragma once

#include "engine/tween/Tween.h"
#include "frontend/UIPanel.h"

namespace vantor {

class Button;
class HeroUnlockConfig;
class Image;
class MultiplierWheelController;
class Text;

/// Pays for a won level and fills the picture of the next fighter on offer; Next waits until that is done.
///
/// The whole win is saved in the frame that the panel shows: the level's coins, its step towards the next fighter and
/// the campaign's next place. A claimed wheel then adds the rest of its multiple, and Next only moves on.
class LevelCompletePanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void EnableNextButton();

    /// Puts the picture of the fighter on offer in place, hidden or not. Done as a level is won, it is ready by the
    /// time the panel shows.
    void PlaceOfferPicture();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OfferCoins();
    void OnMultiplierClaimed(int finalAmount);
    void OnMultiplierAutoNext();
    void OnNextClicked();

    const HeroUnlockConfig* CurrentOffer() const;
    void RecordProgress();
    bool PrepareOffer(const HeroUnlockConfig* offer) const;
    void AnimateFill(float from, float to);
    void SetFill(float fill);
    void FinishFill();

    const HeroUnlockConfig* _unlockConfig = nullptr;  // stands in when the service has no offer
    Handle<Image> _rewardRenderBack;
    Handle<Image> _rewardRenderFront;
    Handle<Text> _fillPercentText;
    Handle<Image> _fillBar;
    float _fillAnimDuration = 0.8f;  // game seconds
    float _fillAnimDelay = 0.5f;
    Handle<Text> _coinRewardText;
    Handle<SceneObject> _claimEffect;  // shown once the wheel has paid
    Handle<MultiplierWheelController> _multiplierWheel;
    Handle<Button> _nextButton;
    int _debugFillPercent = 0;  // above 0, every level completes the cycle

    Tween _fillTween;
    bool _showHeroUnlockAfterAnim = false;
    int _baseCoins = 0;
    bool _coinsClaimed = false;
    bool _progressRecorded = false;
    bool _winCounted = false;  // in the levels completed, as the panel showed
};

}  // namespace vantor
