/*
 * Assembles one controller per ad SDK and hands out the banner settings, without starting
 * anything. The order in which controllers are added is the order in which FindReady asks them, so
 * swapping the two calls would swap their priority.
 */
#include "monetization/ads/AdNetworks.h"

#include "monetization/ads/admob/AdNetworkAdmob.h"
#include "monetization/ads/admob/AdmobFullScreenUnits.h"
#include "monetization/ads/admob/AdmobViewUnits.h"
#include "monetization/ads/applovin/AdNetworkAppLovin.h"
#include "monetization/ads/applovin/ApplovinFullScreenUnits.h"
#include "monetization/ads/applovin/ApplovinViewUnits.h"
#include "monetization/support/MonetizationConstants.h"

namespace vantor {

namespace {

// The fold appends the units in the order of the template arguments, which is the order Find
// searches them. They are pushed one at a time because an initializer list could not give up its
// unique_ptrs.
template <class Network, class... Units>
std::unique_ptr<AdNetworkController> MakeController(AdUnitsConfiguration::AdNetworkInfo info) {
    std::vector<std::unique_ptr<AdUnit>> units;
    (units.push_back(std::make_unique<Units>()), ...);
    return std::make_unique<AdNetworkController>(std::move(units), std::make_unique<Network>(), std::move(info));
}

}  // namespace

void AdNetworks::Build(const AdUnitsConfiguration& configuration) {
    _controllers.clear();
    _controllers.push_back(
        MakeController<AdNetworkAppLovin, ApplovinInterstitial, ApplovinRewarded, ApplovinAppopen, ApplovinBanner>(
            configuration.Applovin));
    // Test mode replaces the whole network entry, the app key as well as the unit ids.
    _controllers.push_back(MakeController<AdNetworkAdmob, AdmobInterstitial, AdmobRewarded, AdmobAppOpen, AdmobBanner>(
        configuration.TestAds ? MonetizationConstants::GetAdmobTestAds() : configuration.Admob));

    for (const auto& controller : _controllers) {
        // GetAdType2 is needed here because no unit has an id before its controller is started.
        if (auto* unit = controller->GetAdType2<BannerAdUnit>()) unit->SetBannerPosition(configuration.BannerSettings);
        if (auto* unit = controller->GetAdType2<MRecAdUnit>()) unit->SetMRecPosition(configuration.BannerSettings);
    }
}

}  // namespace vantor
