#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vantor {

enum class RemoteValueSource { StaticValue, RemoteValue, DefaultValue };
enum class LastFetchStatus { Success, Failure, Pending };

struct RemoteConfigEntry {
    std::string text;  // empty for a key that nobody knows
    RemoteValueSource source = RemoteValueSource::StaticValue;
};

struct RemoteFetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    std::string time;
};

/// The remote-configuration SDK that belongs with `IEventAnalytics`: fetched values count once they are activated.
/// Safe on any thread; it calls back on a thread of its own.
class IRemoteConfigSdk {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~IRemoteConfigSdk() = default;

    virtual void SetDefaults(Values defaults, std::function<void()> onDone) = 0;

    /// `onDone` gets false when the fetch was abandoned. Whether a completed one succeeded is told by `LastFetch`.
    virtual void Fetch(double cacheExpirySeconds, std::function<void(bool completed)> onDone) = 0;
    virtual RemoteFetchInfo LastFetch() const = 0;
    virtual void Activate(std::function<void()> onDone) = 0;

    virtual RemoteConfigEntry GetValue(std::string_view key) const = 0;
};

}  // namespace vantor
