#pragma once

#include "frontend/UIPanel.h"

namespace vantor {

class Button;
class Text;

/// Tells how many coins a purchase lacks, and offers some for a rewarded advertisement. It hides itself.
class NotEnoughCoinsPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void Inject(int shortfall);

private:
    void OnCreate() override;

    void OnAddCoinsClicked();
    void OnRewarded();

    Handle<Text> _messageText;
    Handle<Text> _rewardText;
    Handle<Button> _addCoinsButton;
    Handle<Button> _closeButton;
    int _coinReward = 500;
};

}  // namespace vantor
