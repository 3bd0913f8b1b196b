#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "monetization/analytics/AnalyticsRoles.h"
#include "services/EventAnalytics.h"

namespace vantor {

/// Sends to `IEventAnalytics`. Until it is initialised it keeps events for later and drops revenue.
class FirebaseAnalyticsNetwork final : public IAnalyticsInitialization,
                                       public IAnalyticsEventsService,
                                       public IAnalyticsAdRevenueService {
public:
    FirebaseAnalyticsNetwork();
    ~FirebaseAnalyticsNetwork() override;

    /// `onComplete` runs on the main thread, and only if the check passes.
    static void CheckAndFixDependenciesAsync(std::function<void()> onComplete = {});
    static bool DependenciesAvailable();

    /// Does nothing unless the dependency check has passed by now.
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    /// An event named "ad_impression" is dropped: that name is kept for revenue.
    void SendEvent(std::string_view name) override;
    void SendEvent(std::string_view name, const Json& parameters) override;
    void ReportAdRevenue(const AdRevenueInfo& info) override;

private:
    struct FirebaseEvent;

    /// Leaves out, with a warning, the values that the SDK has no type for. Good until the next conversion.
    std::span<const EventParameter> ConvertToFirebaseParameters(const Json& parameters);

    std::mutex _mutex;  // for the two lists, and so that no event overtakes the cached ones
    std::atomic<bool> _initialized = false;
    std::vector<EventParameter> fbParams;
    std::vector<FirebaseEvent> cacheEvents;
};

}  // namespace vantor
