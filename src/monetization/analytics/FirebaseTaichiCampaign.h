#pragma once

#include <mutex>
#include <string_view>

#include "monetization/analytics/AnalyticsRoles.h"

namespace vantor {

/// Adds up ad revenue across runs, and sends an event whenever the sum reaches a limit and after every so many
/// impressions. It counts only while `FirebaseAnalyticsNetwork` is initialised and the remote switch is on.
class FirebaseTaichiCampaign final : public IAnalyticsAdRevenueService {
public:
    static constexpr std::string_view ENABLED_KEY = "Taichi_Enabled";
    static constexpr std::string_view MAX_VALUE_KEY = "Taichi_MaxValue";
    static constexpr std::string_view IMPRESSION_COUNT_KEY = "Taichi_AdImpressionCount";

    static constexpr float DEFAULT_MAX_VALUE = 0.15f;  // US dollars
    static constexpr int DEFAULT_IMPRESSION_COUNT = 20;

    void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

private:
    static void CheckTheThresholdForRevenue(double revenue);
    static void CheckTheImpressionForRevenue(double revenue);

    std::mutex _mutex;  // a report reads, changes and writes the stored sums
    bool firebaseInitialized = false;
};

}  // namespace vantor
