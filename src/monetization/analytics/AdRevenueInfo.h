#pragma once

#include <string>

namespace vantor {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec, CollapsibleBanner };

namespace AdPlatforms {

inline constexpr const char* APPLOVIN = "AppLovin";
inline constexpr const char* ADMOB = "Admob";

}  // namespace AdPlatforms

/// What one impression earned.
struct AdRevenueInfo {
    static constexpr const char* DOLLARS = "USD";

    AdRevenueInfo(vantor::AdFormat adFormat, std::string platform, std::string adSource, std::string adUnitName,
                  std::string currency, double revenue, std::string adPlacement);

    std::string ToString() const;

    vantor::AdFormat AdFormat;
    std::string Platform;    // one of `AdPlatforms`
    std::string AdSource;    // the network that served the ad
    std::string AdUnitName;  // the ad-unit id
    double Revenue;
    std::string Currency;
    std::string AdPlacement;
};

}  // namespace vantor
