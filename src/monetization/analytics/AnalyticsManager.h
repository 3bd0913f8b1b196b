#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "monetization/analytics/AnalyticsRoles.h"
#include "services/SharedEvent.h"

namespace vantor {

/// Fans events and ad revenue out to the analytics networks. Before `Create` and after `Dispose` there are none, and
/// calls do nothing. Those two and `Initialize` are for the main thread; the rest is safe on any.
namespace AnalyticsManager {

/// The name of the package's own events.
inline constexpr std::string_view PACKAGE_EVENT = "Monetization";

void Create();

/// Starts the networks that had to wait for consent.
void Initialize();
void Dispose();

void SendEvent(std::string_view eventName);

/// `parameters` is a JSON object, or null for none.
void SendEvent(std::string_view eventName, const Json& parameters);

/// An event with one text parameter.
void SendEvent(std::string_view eventName, std::string_view key, std::string_view value);

/// These two reach the `AppMetricaAnalyticsNetwork` alone.
void SendAppMetricaEvent(std::string_view eventName, std::span<const std::string> parameters);
void SendAppMetricaEvent(std::string_view eventName, std::string_view json);

void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);

/// Raised after the networks have had a report, on the thread on which it came.
SharedEvent<const AdRevenueInfo&>& OnAdRevenuePaidEvent();

std::span<const std::shared_ptr<IAnalyticsInitialization>> InitializableNetworks();

/// The first of the `InitializableNetworks` that is a `T`, or null.
template <class T>
T* GetAnalyticsService() {
    for (const auto& network : InitializableNetworks()) {
        if (auto* match = dynamic_cast<T*>(network.get())) return match;
    }
    return nullptr;
}

template <class T>
bool IsNetworkInitialized() {
    const T* network = GetAnalyticsService<T>();
    return network && network->IsInitialized();
}

}  // namespace AnalyticsManager

}  // namespace vantor
