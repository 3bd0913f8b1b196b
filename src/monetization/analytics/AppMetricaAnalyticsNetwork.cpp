/*
 * Activates the metrics SDK on construction and then passes events and revenue straight to it,
 * with no cache and no readiness flag. The event methods all end in `SendJsonEvent`; they differ
 * only in how they get the JSON text. The SDK reference is looked up once and kept, so the service
 * has to outlive this object.
 */
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/analytics/EventJson.h"
#include "monetization/support/MonetizationConfigurationsPath.h"

namespace vantor {

void AppMetricaConfiguration::Describe(Fields& fields) {
    fields("ApiKey", ApiKey)("Logs", Logs);
    fields("CrashReporting", CrashReporting)("NativeCrashReporting", NativeCrashReporting);
    fields("SessionsAutoTracking", SessionsAutoTracking)("SessionTimeout", SessionTimeout);
}

// The settings are read from the asset once, here; changing the asset's values later does not
// reach the SDK.
AppMetricaAnalyticsNetwork::AppMetricaAnalyticsNetwork() : _sdk(Service<IAppMetrics>()) {
    const auto& settings = Resources::Load<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
    _sdk.Activate({.apiKey = settings.ApiKey,
                   .sessionsAutoTracking = settings.SessionsAutoTracking,
                   .nativeCrashReporting = settings.NativeCrashReporting,
                   .crashReporting = settings.CrashReporting,
                   .sessionTimeoutSeconds = settings.SessionTimeout,
                   .logs = settings.Logs,
                   .firstActivationAsUpdate = false});
}

bool AppMetricaAnalyticsNetwork::IsFirstLaunch() {
    // Holds for the whole first session. A stored count of 0 is not a first launch either, so the
    // count must have been raised before this is asked.
    return MonetizationPreferences::SessionCount.Get() == 1;
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name) {
    // No parameters means empty text, not an empty JSON object.
    SendJsonEvent(name, {});
}

void AppMetricaAnalyticsNetwork::SendEvent(std::string_view name, const Json& parameters) {
    SendJsonEvent(name, ToJsonText(parameters));
}

void AppMetricaAnalyticsNetwork::SendPathEvent(std::string_view name, std::span<const std::string> path) {
    // The path "shop", "open" is sent as {"shop":"open"}. A path of one text is sent as a bare
    // JSON string, quotes included. An empty path gives null, which has been logged by then, and
    // no event goes out.
    const Json nested = GetJsonFromParams(path);
    if (!nested.is_null()) SendJsonEvent(name, ToJsonText(nested));
}

void AppMetricaAnalyticsNetwork::SendJsonEvent(std::string_view name, std::string_view json) {
    // The text goes on as it is: nothing here checks that a caller's own string is valid JSON.
    _sdk.ReportEvent(name, json);
}

void AppMetricaAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    // The payload is a single pair with the package's `Version` as its key and the platform as its
    // value, so the key changes whenever that constant does.
    _sdk.ReportAdRevenue({.revenue = info.Revenue,
                          .currency = info.Currency,
                          .adNetwork = info.AdSource,
                          .adUnitId = info.AdUnitName,
                          .placementName = info.AdPlacement,
                          .adType = GetAdType(info.AdFormat),
                          .payload = {{MonetizationInitializeOnLoad::Version, info.Platform}}});
}

// Both kinds of banner count as one type for the SDK. `AppOpen` has no case of its own and is
// reported as `Other`, as a newly added format would be until it gets one.
MetricsAdType AppMetricaAnalyticsNetwork::GetAdType(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return MetricsAdType::Interstitial;
        case AdFormat::Rewarded: return MetricsAdType::Rewarded;
        case AdFormat::Banner:
        case AdFormat::CollapsibleBanner: return MetricsAdType::Banner;
        case AdFormat::MRec: return MetricsAdType::Mrec;
        default: return MetricsAdType::Other;
    }
}

}  // namespace vantor
