#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace vantor {

/// The player's coins: never negative, and saved on every change.
class PlayerCurrencyService final : public Component, public Singleton<PlayerCurrencyService> {
public:
    static constexpr std::string_view PREFS_KEY = "PlayerCoins";

    int Balance() const { return _balance; }

    /// Ignores an amount of 0 or less. The balance stops at the largest 32-bit value.
    void Add(int amount);

    /// False, with nothing changed, for an amount that is not positive or not covered.
    bool Spend(int amount);

    /// Raised with the new balance.
    Event<int> OnBalanceChanged;

private:
    void OnCreate() override;
    void SetBalance(int balance);

    int _balance = 0;
};

}  // namespace vantor
