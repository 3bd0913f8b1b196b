/*
 * Turns each metrics call into a named record with JSON arguments and does nothing else: no state
 * is kept, no server is asked and no answer is given. Each method builds its arguments on the spot
 * and hands them to Record, so what the journal shows of a call is just what is listed here.
 */
#include "services/local/analytics/LocalAppMetrics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"

namespace vantor {

void LocalAppMetrics::Activate(const AppMetricsSettings& settings) {
    // Settings are listed by hand, so a new one stays out of the journal until it is added here.
    Record("Activate", {{"sessionsAutoTracking", settings.sessionsAutoTracking},
                        {"nativeCrashReporting", settings.nativeCrashReporting},
                        {"crashReporting", settings.crashReporting},
                        {"sessionTimeout", settings.sessionTimeoutSeconds},
                        {"logs", settings.logs},
                        {"firstActivationAsUpdate", settings.firstActivationAsUpdate}});
}

void LocalAppMetrics::ReportEvent(std::string_view name, std::string_view json) {
    Json arguments{{"name", name}};
    // The text goes in as a single JSON string and is not parsed, so malformed JSON is recorded as
    // it came. Empty text leaves the key out altogether.
    if (!json.empty()) arguments["json"] = json;
    Record("ReportEvent", arguments);
}

void LocalAppMetrics::ReportAdRevenue(const MetricsAdRevenue& revenue) {
    Record("ReportAdRevenue", {{"revenue", revenue.revenue},
                               {"currency", revenue.currency},
                               {"adNetwork", revenue.adNetwork},
                               {"adUnitId", revenue.adUnitId},
                               {"placementName", revenue.placementName},
                               {"adType", NameOf(revenue.adType)},
                               {"payload", revenue.payload}});
}

void LocalAppMetrics::ReportExternalAttribution(const InstallAttribution& attribution) {
    Record("ReportExternalAttribution", {{"network", attribution.network}, {"campaign", attribution.campaign}});
}

void LocalAppMetrics::ReportUnhandledException(const std::exception& exception) {
    // Only the message is kept; the exception's type is not recorded.
    Record("ReportUnhandledException", {{"message", exception.what()}});
}

}  // namespace vantor
