#pragma once

#include <string>

#include "engine/core/Component.h"
#include "monetization/MonetizationServices.h"

namespace vantor {

/// The facade's ad calls as methods of a component, for buttons to subscribe.
class AdsHandler final : public Component {
public:
    void ShowBannerAd() { MonetizationServices::Ads::ShowBanner(); }
    void HideBannerAd() { MonetizationServices::Ads::HideBanner(); }
    void ShowInterstitialAd(const std::string& placement) { MonetizationServices::Ads::ShowInterstitial(placement); }
    void ShowMrecAd() { MonetizationServices::Ads::ShowMRec(); }
    void HideMrecAd() { MonetizationServices::Ads::HideMRec(); }
};

}  // namespace vantor
