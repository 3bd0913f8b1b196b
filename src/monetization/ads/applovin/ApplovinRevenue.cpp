/*
 * Turns the mediation SDK's revenue event into a revenue report, without converting the amount.
 */
#include "monetization/ads/applovin/ApplovinRevenue.h"

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

std::function<void(const MediatedAdInfo&)> ApplovinPaidHandler(AdFormat format,
                                                               std::function<std::string()> placement) {
    // Network and ad unit come with each event, so one handler serves a whole format; the
    // placement is looked up at that moment.
    return SdkCallback::InPlace([=](const MediatedAdInfo& info) {
        AnalyticsManager::ReportAdRevenue({format, AdPlatforms::APPLOVIN, info.networkName, info.adUnitId,
                                           AdRevenueInfo::DOLLARS, info.revenue, placement()});
    });
}

}  // namespace vantor
