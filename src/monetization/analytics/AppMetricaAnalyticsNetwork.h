#pragma once

#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "monetization/analytics/AnalyticsRoles.h"
#include "services/AppMetrics.h"

namespace vantor {

class AppMetricaConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string ApiKey;
    bool Logs = false;
    bool CrashReporting = true;
    bool NativeCrashReporting = true;
    bool SessionsAutoTracking = true;
    int SessionTimeout = 10;  // seconds
};

/// Sends to `IAppMetrics`, which its constructor activates: this network does not wait for consent.
class AppMetricaAnalyticsNetwork final : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
public:
    AppMetricaAnalyticsNetwork();

    static bool IsFirstLaunch();

    void SendEvent(std::string_view name) override;
    void SendEvent(std::string_view name, const Json& parameters) override;

    /// The parameters are the path, nested as `GetJsonFromParams` does it.
    void SendPathEvent(std::string_view name, std::span<const std::string> path);
    void SendJsonEvent(std::string_view name, std::string_view json);

    void ReportAdRevenue(const AdRevenueInfo& info) override;

private:
    static MetricsAdType GetAdType(AdFormat format);

    IAppMetrics& _sdk;
};

}  // namespace vantor
