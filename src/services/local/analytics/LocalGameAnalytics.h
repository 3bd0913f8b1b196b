/*
 * Declares the game analytics service, which holds remote values that may be read on one thread
 * while a server's reply fills them on another.
 */
#pragma once

#include <mutex>
#include <optional>

#include "services/GameAnalytics.h"
#include "services/local/LocalService.h"

namespace vantor {

class LocalGameAnalytics final : public IGameAnalytics, public ThreadedLocalService {
public:
    explicit LocalGameAnalytics(LocalBackend& backend) : ThreadedLocalService(backend, "GameAnalytics") {}

    void Initialize() override;
    void SubscribeMediationImpressions() override;
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression) override;
    void NewDesignEvent(std::string_view name) override;

    bool IsRemoteConfigsReady() const override;
    std::string GetRemoteConfigsValue(std::string_view key, std::string_view defaultText) const override;
    SharedEvent<>& OnRemoteConfigsUpdated() override { return _onUpdated; }

private:
    // Guards _remoteValues; mutable so that the const lookups can lock it.
    mutable std::mutex _mutex;
    // Empty until the server has replied. A reply without any values still counts as ready.
    std::optional<IRemoteConfigSdk::Values> _remoteValues;
    SharedEvent<> _onUpdated;
    // Not under the mutex, so SubscribeMediationImpressions must not run on two threads at once.
    bool _subscribed = false;
};

}  // namespace vantor
