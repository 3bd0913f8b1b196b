#pragma once

#include <string_view>

#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AdRevenueInfo.h"

namespace vantor {

/// What tells a banner from an MRec, for the code that serves both.
struct AdViewRole {
    AdKind kind;
    AdFormat format;
    std::string_view name;

    bool (*isWanted)();

    /// Has the manager show the best view of this kind, of whichever network.
    void (*showBest)();
};

inline constexpr AdViewRole BANNER_ROLE{AdKind::Banner, AdFormat::Banner, "Banner", AdsManager::BannerStatus,
                                        AdsManager::ShowBanner};
inline constexpr AdViewRole MREC_ROLE{AdKind::MRec, AdFormat::MRec, "MRec", AdsManager::MRecStatus,
                                      AdsManager::ShowMRec};

}  // namespace vantor
