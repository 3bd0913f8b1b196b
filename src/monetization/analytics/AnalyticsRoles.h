#pragma once

#include <string_view>

#include "engine/assets/Json.h"
#include "monetization/analytics/AdRevenueInfo.h"

namespace vantor {

/// A network that must wait for the user's consent before it starts.
class IAnalyticsInitialization {
public:
    virtual ~IAnalyticsInitialization() = default;

    virtual void Initialize() = 0;

    /// Safe on any thread.
    virtual bool IsInitialized() const = 0;
};

/// A network that takes events, on any thread.
class IAnalyticsEventsService {
public:
    virtual ~IAnalyticsEventsService() = default;

    virtual void SendEvent(std::string_view name) = 0;

    /// `parameters` is a JSON object.
    virtual void SendEvent(std::string_view name, const Json& parameters) = 0;
};

/// A network that takes revenue reports, on any thread.
class IAnalyticsAdRevenueService {
public:
    virtual ~IAnalyticsAdRevenueService() = default;

    virtual void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

}  // namespace vantor
