/*
 * Lists the configuration's fields by name for the asset system, nested structs included, and
 * looks up the unit id of an ad format.
 */
#include "monetization/ads/AdUnitsConfiguration.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vantor {

void AdUnitsConfiguration::BannerInfo::Describe(Fields& fields) {
    fields("bannerSize", bannerSize)("BannerPosition", BannerPosition)("MrecPosition", MrecPosition);
}

void AdUnitsConfiguration::AdUnitIdInfo::Describe(Fields& fields) {
    fields("AdType", AdType)("AdUnitId", AdUnitId);
}

void AdUnitsConfiguration::AdNetworkInfo::Describe(Fields& fields) {
    fields("AppKey", AppKey)("AdUnitsInfo", AdUnitsInfo);
}

auto AdUnitsConfiguration::AdNetworkInfo::TryGetAdUnitInfo(AdFormat type) const -> std::optional<AdUnitIdInfo> {
    // Searches by the AdType member alone, so with two entries for Banner the later one is never
    // used. The result is a copy, and changing it leaves the configuration as it was.
    const auto entry = std::ranges::find(AdUnitsInfo, type, &AdUnitIdInfo::AdType);
    if (entry == AdUnitsInfo.end()) return std::nullopt;
    return *entry;
}

void AdUnitsConfiguration::Describe(Fields& fields) {
    fields("ShowAppopenOnLoad", ShowAppopenOnLoad)("TestAds", TestAds)("BannerSettings", BannerSettings);
    fields("Applovin", Applovin)("Admob", Admob);
}

}  // namespace vantor
