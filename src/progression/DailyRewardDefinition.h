#pragma once

#include <array>

#include "engine/assets/Asset.h"

namespace vantor {

class Sprite;

struct DailyRewardEntry {
    void Describe(Fields& fields);

    const Sprite* ClaimedIcon = nullptr;
    const Sprite* UnclaimedIcon = nullptr;
    int CurrencyAmount = 0;  // coins
};

/// The week of daily rewards, in the order in which they are paid.
class DailyRewardDefinition final : public Asset {
public:
    static constexpr int DAY_COUNT = 7;

    void Describe(Fields& fields) override;

    std::array<DailyRewardEntry, DAY_COUNT> Days;
};

}  // namespace vantor
