/*
 * Keeps remote config in three sets: defaults, what was last fetched, and what is active. Fetch
 * fills the second, Activate copies it to the third, and GetValue looks in the active set before
 * the defaults, so a fetch changes no lookup until it is activated. The mutex covers all of it.
 */
#include "services/local/analytics/LocalRemoteConfig.h"

#include "engine/core/Engine.h"

namespace vantor {

void LocalRemoteConfig::SetDefaults(Values defaults, std::function<void()> onDone) {
    const std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
    CallBack(std::move(onDone));
}

void LocalRemoteConfig::Fetch(double, std::function<void(bool)> onDone) {
    Record("Fetch");
    AskServer([=, this](const ServiceError& error) {
        const std::lock_guard lock(_mutex);
        // A failed fetch leaves the earlier values in place, so Activate can still use them; the
        // status and time below are updated either way.
        if (!error) _fetched = ReadRemoteValues(Engine::Current().DataFolder());
        _lastFetch.status = error ? LastFetchStatus::Failure : LastFetchStatus::Success;
        _lastFetch.time = Service<IClock>().LocalNow().ToRoundTrip();
        // The flag is true after a failure as well; the status in LastFetch tells the outcome.
        CallBack(onDone, true);
    });
}

RemoteFetchInfo LocalRemoteConfig::LastFetch() const {
    const std::lock_guard lock(_mutex);
    return _lastFetch;
}

void LocalRemoteConfig::Activate(std::function<void()> onDone) {
    const std::lock_guard lock(_mutex);
    // Copied, not moved, so activating again without a new fetch keeps the values. The whole set
    // is replaced: a key that the latest fetch lacks falls back to its default.
    _active = _fetched;
    CallBack(std::move(onDone));
}

RemoteConfigEntry LocalRemoteConfig::GetValue(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    if (const auto value = _active.find(key); value != _active.end()) {
        return {value->second, RemoteValueSource::RemoteValue};
    }
    if (const auto value = _defaults.find(key); value != _defaults.end()) {
        return {value->second, RemoteValueSource::DefaultValue};
    }
    // A key in neither set gives a default-constructed entry.
    return {};
}

}  // namespace vantor
