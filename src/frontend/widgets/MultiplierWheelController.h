#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "progression/MultiplierZone.h"

namespace vantor {

class Button;
class Text;

/// Swings its object over the multiplier zones until the claim button trades the multiplier under it for a rewarded
/// advertisement. There is one try for each `StartWheel`: an advertisement closed early leaves the wheel stopped.
class MultiplierWheelController final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartWheel(int baseCoins);

    /// Also cancels an `OnAutoNext` that is still to come.
    void StopWheel();

    int CurrentMultiplier() const { return _currentMultiplier; }

    /// Raised with the multiplied amount once the reward is earned. Paying it is up to the listener.
    Event<int> OnClaimed;

    /// Raised `AutoNextDelay` game seconds after `OnClaimed`.
    Event<> OnAutoNext;

    float AutoNextDelay = 1.5f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnClaimClicked();
    void SetRunning(bool running);
    void TurnTo(float angle);
    void RefreshAmount();
    int Amount() const;
    Routine Reward(int finalAmount);

    float _minAngle = -60;
    float _maxAngle = 60;
    float _rotationSpeed = 120;  // degrees a game second
    std::vector<MultiplierZone> _zones;
    Handle<Text> _rewardAmountText;
    Handle<Button> _claimButton;

    bool _running = false;
    bool _rotatingPositive = true;
    float _currentAngle = 0;
    int _currentMultiplier = 1;
    int _baseCoins = 0;
};

}  // namespace vantor
