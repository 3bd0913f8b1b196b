#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

class DailyRewardDefinition;

/// Pays one reward for each calendar day, going round the week one step for each claim; a missed day loses nothing.
///
/// The calendar is read once, when the service is created, so a new day shows with the next load of the scene.
class DailyRewardService final : public Component, public Singleton<DailyRewardService> {
public:
    static constexpr std::string_view DAY_INDEX_KEY = "DailyReward_DayIndex";
    static constexpr std::string_view LAST_CLAIM_KEY = "DailyReward_LastClaimDate";
    static constexpr int NO_CLAIM = -1;

    /// The entry that the next claim pays, 0 to 6.
    int CurrentDayIndex() const { return _currentDayIndex; }
    bool CanClaimToday() const { return _canClaimToday; }

    /// The entry that today's claim pays or has paid.
    int TodayIndex() const;

    /// The coins paid, or `NO_CLAIM` when today's reward is gone. The coins and the claim are saved together.
    int Claim(const DailyRewardDefinition& definition);

private:
    void OnCreate() override;

    int _currentDayIndex = 0;
    bool _canClaimToday = false;
};

}  // namespace vantor
