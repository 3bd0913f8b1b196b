/*
 * Swings the object between two angles and keeps the shown amount in step with the zone under it.
 * StartWheel resets the swing, OnUpdate moves it, and a claim click offers an advertisement whose
 * reward starts the routine that raises OnClaimed and later OnAutoNext. _running gates both the
 * motion and the claim button, so SetRunning changes the two together.
 */
#include "frontend/widgets/MultiplierWheelController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/RewardedAd.h"
#include "frontend/widgets/CoinText.h"

namespace vantor {

void MultiplierWheelController::Describe(Fields& fields) {
    fields("_minAngle", _minAngle)("_maxAngle", _maxAngle)("_rotationSpeed", _rotationSpeed)("_zones", _zones);
    fields("_rewardAmountText", _rewardAmountText)("_claimButton", _claimButton)("AutoNextDelay", AutoNextDelay);
    fields.Check(_minAngle <= _maxAngle, "_maxAngle", "must not be less than _minAngle");
}

void MultiplierWheelController::StartWheel(int baseCoins) {
    _baseCoins = baseCoins;
    _rotatingPositive = true;
    SetRunning(true);
    TurnTo(_minAngle);
    // Set here along with the text, because OnUpdate redraws only when the multiplier changes and
    // would miss a new base amount.
    _currentMultiplier = MultiplierAt(_zones, _currentAngle);
    RefreshAmount();
}

void MultiplierWheelController::StopWheel() {
    SetRunning(false);
    StopAllRoutines();
}

void MultiplierWheelController::OnCreate() {
    if (_claimButton) _claimButton->OnClick.Subscribe(this, &MultiplierWheelController::OnClaimClicked);
}

void MultiplierWheelController::OnUpdate() {
    if (!_running) return;
    const float bound = _rotatingPositive ? _maxAngle : _minAngle;
    TurnTo(MoveTowards(_currentAngle, bound, _rotationSpeed * Time::Delta()));
    // The comparison is exact, so turning back relies on MoveTowards landing on the bound itself.
    // With the defaults, one sweep from -60 to 60 takes a second.
    if (_currentAngle == bound) _rotatingPositive = !_rotatingPositive;

    const int multiplier = MultiplierAt(_zones, _currentAngle);
    if (multiplier == _currentMultiplier) return;
    _currentMultiplier = multiplier;
    RefreshAmount();
}

void MultiplierWheelController::OnClaimClicked() {
    if (!_running) return;
    // The amount is fixed at the click, so the reward does not depend on what the wheel's fields
    // hold when the advertisement ends.
    const auto onRewarded = [this, finalAmount = Amount()] { Start(Reward(finalAmount)); };
    // If no advertisement is offered, the wheel keeps swinging and the button stays usable.
    if (RewardedAd::Offer("multiplier_wheel_claim", this, onRewarded)) SetRunning(false);
}

void MultiplierWheelController::SetRunning(bool running) {
    _running = running;
    if (_claimButton) _claimButton->SetInteractable(running);
}

void MultiplierWheelController::TurnTo(float angle) {
    _currentAngle = angle;
    Object().SetLocalRotation(FromEuler({0, 0, angle}));
}

void MultiplierWheelController::RefreshAmount() {
    CoinText::ShowGain(_rewardAmountText, Amount());
}

int MultiplierWheelController::Amount() const {
    // Multiplied in 64 bits and then capped: 5 times 1,000,000,000 gives 2,147,483,647 instead of
    // overflowing.
    const std::int64_t amount = std::int64_t{_currentMultiplier} * _baseCoins;
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

Routine MultiplierWheelController::Reward(int finalAmount) {
    OnClaimed.Raise(finalAmount);
    co_await Seconds(AutoNextDelay);
    OnAutoNext.Raise();
}

}  // namespace vantor
