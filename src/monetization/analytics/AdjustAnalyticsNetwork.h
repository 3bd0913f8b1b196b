#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "monetization/analytics/AnalyticsRoles.h"
#include "services/Attribution.h"

namespace vantor {

class AdjustConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
};

/// Sends revenue to `IAttribution` once it is initialised, and hands that SDK's findings on to `IAppMetrics`.
class AdjustAnalyticsNetwork final : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    void ReportAdRevenue(const AdRevenueInfo& info) override;

private:
    static std::optional<std::string> GetAdSource(std::string_view platform);

    std::atomic<bool> _initialized = false;
};

}  // namespace vantor
