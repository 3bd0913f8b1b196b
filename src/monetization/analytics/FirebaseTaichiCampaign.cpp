/*
 * Adds each reported ad revenue to two independent tallies kept in the preferences as text, so
 * they outlast the process. ReportAdRevenue takes the lock, passes the gate and runs both checks
 * one after the other. The first check sends its sum when the money reaches a remote limit, the
 * second when the number of impressions does. Each check clears only its own keys, so sending one
 * tally leaves the other running.
 */
#include "monetization/analytics/FirebaseTaichiCampaign.h"

#include "engine/core/AppState.h"
#include "engine/core/PreferenceStore.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/InvariantText.h"

namespace vantor {

namespace {

// These names are the storage keys on players' devices: after a rename the tally would start again
// from nothing.
constexpr std::string_view THRESHOLD_SUM = "revenue_add";
constexpr std::string_view IMPRESSION_SUM = "revenue_add_OnImpression";
constexpr std::string_view IMPRESSION_COUNT = "ImpressionCount";

// Text that does not parse as a number counts as 0, so a damaged entry restarts the sum instead of
// stopping the reports.
double ReadSum(std::string_view key) {
    return ParseInvariant<double>(Prefs().GetString(key)).value_or(0);
}

void WriteSum(std::string_view key, double sum) {
    Prefs().SetString(key, ToRemoteText(sum));
}

// The same sum goes out twice: as a number with its currency to the analytics service, and as text
// under the package's own event.
void SendSum(std::string_view sdkEvent, std::string_view packageParameter, double sum) {
    const EventParameter parameters[] = {{EventParameter::VALUE, sum},
                                         {EventParameter::CURRENCY, AdRevenueInfo::DOLLARS}};
    Service<IEventAnalytics>().LogEvent(sdkEvent, parameters);
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, packageParameter, ToRemoteText(sum));
}

}  // namespace

void FirebaseTaichiCampaign::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    const std::lock_guard lock(_mutex);
    // Once seen as initialised, the network is not asked again. Revenue that arrives before that,
    // or with the switch off, is left out of both tallies for good.
    firebaseInitialized = firebaseInitialized || AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
    if (!firebaseInitialized || !RemoteConfigManager::GetRemoteValue<bool>(ENABLED_KEY).Value) return;

    CheckTheThresholdForRevenue(adRevenueInfo.Revenue);
    CheckTheImpressionForRevenue(adRevenueInfo.Revenue);
}

void FirebaseTaichiCampaign::CheckTheThresholdForRevenue(double revenue) {
    const double limit = RemoteConfigManager::GetRemoteValue<float>(MAX_VALUE_KEY).Value;
    Message::LogUntagged(fmt::format("RevenueAds:{}", revenue));

    const double custom_revenue = ReadSum(THRESHOLD_SUM);
    const double currentAccumulatedRevenue = custom_revenue + revenue;
    const std::string standing = fmt::format("RevenueAds!:{}:{}", currentAccumulatedRevenue, limit);
    Message::LogUntagged(fmt::format("RevenueAds!:{}", currentAccumulatedRevenue));
    Message::LogUntagged(standing);

    // With a limit of 0.5, a stored sum of 0.4 and a revenue of 0.3, the whole 0.7 is sent and 0
    // is stored. The 0.2 above the limit has been sent already, so it is not carried over.
    const bool reached = currentAccumulatedRevenue >= limit;
    if (reached) {
        SendSum("custom_ad_impression", "custom_ad_impression", currentAccumulatedRevenue);
        Message::LogUntagged(standing);
    }
    WriteSum(THRESHOLD_SUM, reached ? 0 : currentAccumulatedRevenue);
}

void FirebaseTaichiCampaign::CheckTheImpressionForRevenue(double revenue) {
    const int limit = RemoteConfigManager::GetRemoteValue<int>(IMPRESSION_COUNT_KEY).Value;
    Message::LogUntagged(fmt::format("RevenueAds:{}", revenue));

    // Widened to 64 bits before adding one, so a stored count at the top of the int range cannot
    // overflow.
    const std::int64_t impressionCount = std::int64_t{Prefs().GetInt(IMPRESSION_COUNT)} + 1;
    const double custom_revenue_forImpressrion = ReadSum(IMPRESSION_SUM);
    const double currentAccumulatedRevenue_OnImpression = custom_revenue_forImpressrion + revenue;

    // With a limit of 20 and a stored count of 19, this is impression 20: the sum is sent and both
    // keys go back to 0. A limit of 1 or less sends at every report.
    const bool reached = impressionCount >= limit;
    if (reached) {
        SendSum("count_ad_impression", "st", currentAccumulatedRevenue_OnImpression);
        Message::LogUntagged(fmt::format("RevenueAds!:{}:{}", custom_revenue_forImpressrion, limit));
    }
    WriteSum(IMPRESSION_SUM, reached ? 0 : currentAccumulatedRevenue_OnImpression);
    // The cast loses nothing: a count that is kept is below `limit`, which is itself an int.
    Prefs().SetInt(IMPRESSION_COUNT, reached ? 0 : static_cast<int>(impressionCount));
}

}  // namespace vantor
