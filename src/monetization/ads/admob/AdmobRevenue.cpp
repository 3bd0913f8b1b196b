/*
 * Turns an ad's paid event into a revenue report in dollars, with the placement asked for at the
 * moment of the event.
 */
#include "monetization/ads/admob/AdmobRevenue.h"

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr float MICROS_PER_UNIT = 1'000'000;

}  // namespace

std::function<void(const std::optional<AdValue>&)> AdmobPaidHandler(AdFormat format, std::string adUnitId,
                                                                    std::function<std::string()> placement) {
    // Captures by value, since the handler outlives this call.
    return SdkCallback::InPlace([=](const std::optional<AdValue>& value) {
        if (!value) return;
        // The SDK counts in millionths: 2,500 micros become 0.0025.
        const float revenue = static_cast<float>(value->micros) / MICROS_PER_UNIT;
        AnalyticsManager::ReportAdRevenue(
            {format, AdPlatforms::ADMOB, "Admob_Native", adUnitId, AdRevenueInfo::DOLLARS, revenue, placement()});
    });
}

}  // namespace vantor
