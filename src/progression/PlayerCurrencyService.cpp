/*
 * Guards the coin balance: Add and Spend check the amount, then SetBalance stores it and tells
 * listeners.
 */
#include "progression/PlayerCurrencyService.h"

#include <algorithm>
#include <limits>

#include "engine/core/PreferenceStore.h"

namespace vantor {

void PlayerCurrencyService::OnCreate() {
    // A negative saved value starts as 0.
    if (BecomeInstance()) _balance = std::max(Prefs().GetInt(PREFS_KEY), 0);
}

void PlayerCurrencyService::Add(int amount) {
    // Capping by the room left avoids overflow: 5 below the maximum, adding 10 adds 5.
    if (amount > 0) SetBalance(_balance + std::min(amount, std::numeric_limits<int>::max() - _balance));
}

bool PlayerCurrencyService::Spend(int amount) {
    if (amount <= 0 || amount > _balance) return false;
    SetBalance(_balance - amount);
    return true;
}

void PlayerCurrencyService::SetBalance(int balance) {
    _balance = balance;
    Prefs().SetInt(PREFS_KEY, balance);
    Prefs().Save();
    OnBalanceChanged.Raise(balance);
}

}  // namespace vantor
