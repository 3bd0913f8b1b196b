/*
 * Declares the remote config service, whose values pass from fetched to active only on request.
 */
#pragma once

#include <mutex>

#include "services/RemoteConfigSdk.h"
#include "services/local/LocalService.h"

namespace vantor {

/// Keeps no cache: each fetch reads the file again.
class LocalRemoteConfig final : public IRemoteConfigSdk, public ThreadedLocalService {
public:
    explicit LocalRemoteConfig(LocalBackend& backend) : ThreadedLocalService(backend, "RemoteConfig") {}

    void SetDefaults(Values defaults, std::function<void()> onDone) override;
    void Fetch(double cacheExpirySeconds, std::function<void(bool)> onDone) override;
    RemoteFetchInfo LastFetch() const override;
    void Activate(std::function<void()> onDone) override;
    RemoteConfigEntry GetValue(std::string_view key) const override;

private:
    // Guards the members below, and is mutable for the const getters.
    mutable std::mutex _mutex;
    Values _defaults;
    // Waits here, unseen by GetValue, until Activate.
    Values _fetched;
    // Empty before the first Activate, so lookups then give defaults.
    Values _active;
    RemoteFetchInfo _lastFetch;
};

}  // namespace vantor
