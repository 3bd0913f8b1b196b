#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "monetization/ads/AdPositions.h"
#include "monetization/analytics/AdRevenueInfo.h"

namespace vantor {

class AdUnitsConfiguration final : public Asset {
public:
    struct BannerInfo {
        void Describe(Fields& fields);

        BannerSize bannerSize = BannerSize::Adaptive;
        vantor::BannerPosition BannerPosition = vantor::BannerPosition::Top;
        MRecPosition MrecPosition = MRecPosition::Top;
    };

    struct AdUnitIdInfo {
        void Describe(Fields& fields);

        AdFormat AdType = AdFormat::Interstitial;
        std::string AdUnitId;
    };

    struct AdNetworkInfo {
        void Describe(Fields& fields);

        /// The first entry of that format, even if its id is empty.
        std::optional<AdUnitIdInfo> TryGetAdUnitInfo(AdFormat type) const;

        std::string AppKey;
        std::vector<AdUnitIdInfo> AdUnitsInfo;
    };

    void Describe(Fields& fields) override;

    /// Shows the first app-open ad of a run as soon as it has loaded.
    bool ShowAppopenOnLoad = true;

    /// Uses test units in place of `Admob`, and makes this device a test device of the mediation SDK.
    bool TestAds = false;

    BannerInfo BannerSettings;
    AdNetworkInfo Applovin;
    AdNetworkInfo Admob;
};

}  // namespace vantor
