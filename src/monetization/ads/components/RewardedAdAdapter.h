#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vantor {

/// A rewarded ad for scene content to offer: call `CallRewardedAd`, and pay on `OnRewardComplete`.
class RewardedAdAdapter final : public Component {
public:
    void Describe(Fields& fields) override;

    void CallRewardedAd();

    Event<> OnRewardComplete;

private:
    std::string PlacementName;
};

}  // namespace vantor
