#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace vantor {

class Image;
class Sprite;
enum class LevelIndicatorType;

enum class LevelBarState { Completed, Current, Locked };

/// What all the dots of one progress bar share.
struct LevelBarStyle {
    const Sprite* defaultRewardIcon = nullptr;
    const Sprite* defaultBossIcon = nullptr;
    Color completedColor{1, 0.75f, 0.1f, 1};
    Color currentColor{0.2f, 0.8f, 0.3f, 1};
    Color lockedColor{0.45f, 0.45f, 0.45f, 1};

    Color ColorOf(LevelBarState state) const;
};

/// One level's dot on the world progress bar, with a marker for a reward or a boss.
class LevelBarSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `customIcon`, unless null, stands in for the style's icon.
    void Refresh(LevelBarState state, LevelIndicatorType indicatorType, const Sprite* customIcon,
                 const LevelBarStyle& style);

private:
    Handle<Image> _dotImage;
    Handle<SceneObject> _indicatorRoot;
    Handle<Image> _indicatorIcon;
    Handle<Image> _pointerImage;
    Color _rewardPointerColor{1, 0.75f, 0.1f, 1};
    Color _bossPointerColor{0.85f, 0.15f, 0.15f, 1};
};

}  // namespace vantor
