/*
 * Declares a card that stores only its widgets, not its day or claim state, so the caller passes
 * everything in again at each refresh.
 */
#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Image;
class Text;
struct DailyRewardEntry;

/// One day's card in the reward calendar.
class DailyRewardSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    void Refresh(const DailyRewardEntry& entry, bool isClaimed, bool isToday);

private:
    Handle<Image> _rewardIcon;
    Handle<Text> _amountText;
    Handle<Image> _highlightBorder;
    Handle<Image> _claimedOverlay;
};

}  // namespace vantor
