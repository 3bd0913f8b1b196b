/*
 * Decides at creation whether a reward is due, and Claim then pays it and moves on. The stored
 * index names the next entry to pay, so after a claim it is already one ahead of today's.
 */
#include "progression/DailyRewardService.h"

#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "engine/core/PreferenceStore.h"
#include "progression/DailyRewardDefinition.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {
namespace {

int WrapDay(int index) {
    constexpr int DAYS = DailyRewardDefinition::DAY_COUNT;
    // The remainder keeps the sign in C++: -1 gives -1, then 6 once 7 is added.
    return (index % DAYS + DAYS) % DAYS;
}

DateTime Today() {
    return Service<IClock>().LocalNow().Date();
}

}  // namespace

int DailyRewardService::TodayIndex() const {
    return _canClaimToday ? _currentDayIndex : WrapDay(_currentDayIndex - 1);
}

int DailyRewardService::Claim(const DailyRewardDefinition& definition) {
    if (!_canClaimToday) return NO_CLAIM;

    const int amount = definition.Days[static_cast<std::size_t>(_currentDayIndex)].CurrencyAmount;
    if (auto currency = PlayerCurrencyService::Instance()) currency->Add(amount);

    _currentDayIndex = WrapDay(_currentDayIndex + 1);
    _canClaimToday = false;
    Prefs().SetInt(DAY_INDEX_KEY, _currentDayIndex);
    Prefs().SetString(LAST_CLAIM_KEY, Today().ToRoundTrip());
    Prefs().Save();
    return amount;
}

void DailyRewardService::OnCreate() {
    if (!BecomeInstance()) return;
    _currentDayIndex = WrapDay(Prefs().GetInt(DAY_INDEX_KEY));
    const auto lastClaim = DateTime::Parse(Prefs().GetString(LAST_CLAIM_KEY));
    // A date that does not parse counts as no claim yet. Whole days are compared, so a stored day
    // later than today keeps the reward shut.
    _canClaimToday = !lastClaim || lastClaim->DayNumber() < Today().DayNumber();
}

}  // namespace vantor
