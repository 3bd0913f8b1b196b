/*
 * Passes the placement to `AdsManager` with a callback that holds a handle and tests it, so a
 * reward that comes after the component has gone raises nothing.
 */
#include "monetization/ads/components/RewardedAdAdapter.h"

#include "engine/assets/Fields.h"
#include "monetization/ads/AdsManager.h"

namespace vantor {

void RewardedAdAdapter::Describe(Fields& fields) {
    fields("PlacementName", PlacementName);
}

void RewardedAdAdapter::CallRewardedAd() {
    AdsManager::ShowRewarded(PlacementName, [self = Handle(this)] {
        if (self) self->OnRewardComplete.Raise();
    });
}

}  // namespace vantor
