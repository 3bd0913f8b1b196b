#pragma once

#include <string>
#include <string_view>

#include "monetization/remote/BaseRemoteConfigService.h"
#include "monetization/remote/RemoteConfiguration.h"

namespace vantor {

/// The remote values and settings, usable before the package has started. Main thread only, but for lookups.
namespace RemoteConfigManager {

inline constexpr std::string_view REMOTE_KEY = "AdsSettings";

/// Built on first use and overwritten in place when the remote values arrive. It lives until `Dispose`.
RemoteConfiguration& Configuration();

/// Starts the backend, and has the configuration updated after the handlers that are subscribed by now.
void Initialize();

BaseRemoteConfigService& Backend();

void AddOrUpdateValue(std::string_view key, RemoteVariant value);

template <class T>
RemoteValue<T> GetRemoteValue(std::string_view key) {
    return Backend().GetRemoteValue<T>(key);
}

Event<>& OnFetchComplete();
Event<bool, const std::string&>& OnFetchCompleteWithSuccess();

/// Overwrites the configuration, which it makes if need be, from the value of `REMOTE_KEY`.
void CreateAndUpdateConfig();

/// Drops the configuration, the defaults and the subscriptions.
void Dispose();

}  // namespace RemoteConfigManager

}  // namespace vantor
