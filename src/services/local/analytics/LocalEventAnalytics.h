/*
 * Declares the event analytics service, whose calls are recorded and whose dependency check is the
 * only one to call back.
 */
#pragma once

#include "services/EventAnalytics.h"
#include "services/local/LocalService.h"

namespace vantor {

class LocalEventAnalytics final : public IEventAnalytics, public ThreadedLocalService {
public:
    explicit LocalEventAnalytics(LocalBackend& backend) : ThreadedLocalService(backend, "EventAnalytics") {}

    /// Passes, and needs no network for that.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override;
    // The span is read during the call, so the caller's storage need not outlive it.
    void SetConsent(std::span<const std::pair<ConsentType, ConsentStatus>> consent) override;
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
};

}  // namespace vantor
