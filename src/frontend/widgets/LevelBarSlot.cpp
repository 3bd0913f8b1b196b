/*
 * Paints one dot in the colour of its level's state and, if the level has an indicator, shows a
 * marker with an icon and a pointer colour. State colours and fallback icons come from the shared
 * style, pointer colours from the slot itself.
 */
#include "frontend/widgets/LevelBarSlot.h"

#include "battle/level/LevelDefinition.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

namespace vantor {

Color LevelBarStyle::ColorOf(LevelBarState state) const {
    if (state == LevelBarState::Completed) return completedColor;
    return state == LevelBarState::Current ? currentColor : lockedColor;
}

void LevelBarSlot::Describe(Fields& fields) {
    fields("_dotImage", _dotImage)("_indicatorRoot", _indicatorRoot)("_indicatorIcon", _indicatorIcon);
    fields("_pointerImage", _pointerImage);
    fields("_rewardPointerColor", _rewardPointerColor)("_bossPointerColor", _bossPointerColor);
}

void LevelBarSlot::Refresh(LevelBarState state, LevelIndicatorType indicatorType, const Sprite* customIcon,
                           const LevelBarStyle& style) {
    if (_dotImage) _dotImage->SetColor(style.ColorOf(state));

    const bool isMarked = indicatorType != LevelIndicatorType::None;
    if (_indicatorRoot) _indicatorRoot->SetActive(isMarked);
    // Without a marker the icon and the pointer keep their last values; the next marked Refresh
    // sets them again.
    if (!isMarked) return;

    const bool isReward = indicatorType == LevelIndicatorType::Reward;
    // Every type other than None and Reward gets the boss icon and pointer colour.
    const Sprite* defaultIcon = isReward ? style.defaultRewardIcon : style.defaultBossIcon;
    if (_indicatorIcon) {
        _indicatorIcon->SetSprite(customIcon ? customIcon : defaultIcon);
        // With neither a custom nor a default icon the image is switched off.
        _indicatorIcon->SetEnabled(_indicatorIcon->GetSprite() != nullptr);
    }
    if (_pointerImage) _pointerImage->SetColor(isReward ? _rewardPointerColor : _bossPointerColor);
}

}  // namespace vantor
