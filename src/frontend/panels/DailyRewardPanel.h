#pragma once

#include <vector>

#include "frontend/UIPanel.h"

namespace vantor {

class Button;
class DailyRewardDefinition;
class DailyRewardSlot;
class Text;

/// The reward calendar: a card for each day of the week, and the button that claims today's.
class DailyRewardPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;

    void OnClaimClicked();

    const DailyRewardDefinition* _definition = nullptr;
    std::vector<Handle<DailyRewardSlot>> _slots;  // in the order of the days
    Handle<Button> _claimButton;
    Handle<Button> _closeButton;
    Handle<Text> _claimButtonText;
};

}  // namespace vantor
