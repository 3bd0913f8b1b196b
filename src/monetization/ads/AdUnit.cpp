#include "monetization/ads/AdUnit.h"

#include <utility>

#include "monetization/ads/AdsManager.h"

namespace vantor {

std::string FullScreenAdUnit::PlacementName() const {
    const std::lock_guard lock(_mutex);
    return placementName;
}

void FullScreenAdUnit::SetPlacementName(std::string name) {
    const std::lock_guard lock(_mutex);
    placementName = std::move(name);
}

// Each callback is taken out before it runs, since it may ask for the next ad and so replace itself.

void IntersitialAdUnit::OnClosed() {
    LoadInterstitial();
    if (const auto callback = std::exchange(onAdClosed, {})) callback();
}

void RewardedAdUnit::OnRewardEarned() {
    if (const auto callback = std::exchange(onRewardComplete, {})) callback();
}

void AppOpenAdUnit::OnLoaded() {
    if (!showAppOpenOnLoad) return;
    AdsManager::ShowAppOpenOnLoad(false);
    AdsManager::ExtendAppOpenTime();
    ShowAppOpen("on_first_load");
}

}  // namespace vantor
