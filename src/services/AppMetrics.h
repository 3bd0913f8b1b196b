#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>

#include "services/Attribution.h"

namespace vantor {

struct AppMetricsSettings {
    std::string apiKey;
    bool sessionsAutoTracking = true;
    bool nativeCrashReporting = true;
    bool crashReporting = true;
    int sessionTimeoutSeconds = 10;
    bool logs = false;
    bool firstActivationAsUpdate = false;
};

enum class MetricsAdType { Interstitial, Rewarded, Banner, Mrec, Other };

struct MetricsAdRevenue {
    double revenue = 0;
    std::string currency;
    std::string adNetwork;
    std::string adUnitId;
    std::string placementName;
    MetricsAdType adType = MetricsAdType::Other;
    std::map<std::string, std::string> payload;
};

/// The analytics SDK that takes JSON parameters, revenue records and crash reports. Safe on any thread.
class IAppMetrics {
public:
    virtual ~IAppMetrics() = default;

    virtual void Activate(const AppMetricsSettings& settings) = 0;

    /// An empty `json` makes a bare event.
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
    virtual void ReportAdRevenue(const MetricsAdRevenue& revenue) = 0;
    virtual void ReportExternalAttribution(const InstallAttribution& attribution) = 0;
    virtual void ReportUnhandledException(const std::exception& exception) = 0;
};

}  // namespace vantor
