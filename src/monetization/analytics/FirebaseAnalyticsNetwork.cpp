/*
 * Sends events and revenue to the analytics SDK once two steps have succeeded in order: the
 * dependency check, whose result is shared through `AppState`, and then `Initialize`. Until then
 * events go into a cache that `Initialize` empties under the same lock that `SendEvent` takes.
 * Revenue has its own path, which uses neither the cache nor the lock.
 */
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "monetization/analytics/EventJson.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/consent/ConsentSettings.h"
#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr std::string_view REVENUE_EVENT = "ad_impression";

struct DependencyState {
    std::atomic<bool> available = false;
};

// Integers, floats and texts keep their type. A boolean becomes text, and so does an array: [1,2]
// is sent as "[1,2]". The caller has already sorted out null and objects.
decltype(EventParameter::value) ToParameterValue(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_boolean()) return std::string(Format::Bool(value.get<bool>()));
    return value.is_string() ? value.get<std::string>() : ToJsonText(value);
}

}  // namespace

struct FirebaseAnalyticsNetwork::FirebaseEvent {
    std::string name;
    Json parameters;
};

// Defined here and not in the header, because the vector of `FirebaseEvent` needs the complete
// type to destroy its elements.
FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork() = default;
FirebaseAnalyticsNetwork::~FirebaseAnalyticsNetwork() = default;

void FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync(std::function<void()> onComplete) {
    // A repeated check starts from no, so an earlier pass does not count while the new one is
    // running.
    AppState<DependencyState>().available = false;
    Message::Log(Tag::Firebase, "CheckAndFixDependenciesAsync");
    Service<IEventAnalytics>().CheckAndFixDependencies(SdkCallback::OnMainThread([onComplete](DependencyStatus status) {
        Message::Log(Tag::Firebase, fmt::format("DependencyStatus: {0}", NameOf(status)));
        if (status != DependencyStatus::Available) return;
        AppState<DependencyState>().available = true;
        if (onComplete) onComplete();
    }));
}

bool FirebaseAnalyticsNetwork::DependenciesAvailable() {
    return AppState<DependencyState>().available;
}

void FirebaseAnalyticsNetwork::Initialize() {
    // Leaves the network uninitialised, so events go on being cached, and a later call can still
    // succeed once the check has passed.
    if (!DependenciesAvailable()) return;

    auto& sdk = Service<IEventAnalytics>();
    sdk.SetCollectionEnabled(true);
    ConsentManager::AddAndUpdateConsentService(std::make_unique<FirebaseConsentSettings>());
    Message::Log(Tag::Firebase, "Analytics collection enabled");

    // Held for the whole flush: a thread in `SendEvent` waits here, then finds the flag set and
    // sends directly. The lock also guards `fbParams`, which each conversion overwrites.
    const std::lock_guard lock(_mutex);
    // The exchange empties the member and keeps the old list alive for the length of the loop, so
    // each cached event is sent once and in the order it came.
    for (const FirebaseEvent& event : std::exchange(cacheEvents, {})) {
        Message::Log(Tag::Firebase, fmt::format("Sending cached event '{}'", event.name));
        sdk.LogEvent(event.name, ConvertToFirebaseParameters(event.parameters));
    }
    // `ReportAdRevenue` reads this without the lock, so revenue is still dropped while the cached
    // events are going out.
    _initialized = true;
}

void FirebaseAnalyticsNetwork::SendEvent(std::string_view name) {
    // A null `Json` has no items, so the conversion yields an empty parameter list.
    SendEvent(name, Json());
}

void FirebaseAnalyticsNetwork::SendEvent(std::string_view name, const Json& parameters) {
    // `ReportAdRevenue` logs this name to the SDK directly and does not come through here, so only
    // events sent by others are stopped.
    if (name == REVENUE_EVENT) return;

    const std::lock_guard lock(_mutex);
    if (_initialized) {
        // The converted span points into `fbParams`, so the SDK call has to be made before the
        // lock is released.
        Service<IEventAnalytics>().LogEvent(name, ConvertToFirebaseParameters(parameters));
    } else {
        Message::Log(Tag::Firebase, fmt::format("Cached event '{}'", name));
        // Name and parameters are copied, since the caller's view may be gone by the time the
        // cache is sent.
        cacheEvents.push_back({std::string(name), parameters});
    }
}

std::span<const EventParameter> FirebaseAnalyticsNetwork::ConvertToFirebaseParameters(const Json& parameters) {
    fbParams.clear();
    for (const auto& [key, value] : parameters.items()) {
        // Only the one parameter is lost, not the event: {"level":3,"info":{}} is sent with level
        // alone.
        if (value.is_null() || value.is_object()) {
            Message::LogWarning(
                Tag::Firebase,
                fmt::format("Parameter '{}' is a dictionary, and will be ignored. See error code '21' at {}", key,
                            IEventAnalytics::ERROR_CODES_PAGE));
        } else {
            fbParams.push_back({key, ToParameterValue(value)});
        }
    }
    return fbParams;
}

void FirebaseAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!_initialized) return;
    // A local array instead of `fbParams`, which is why this method can do without the lock.
    const EventParameter parameters[] = {
        {"ad_platform", info.Platform},        {"ad_source", info.AdSource},
        {"ad_unit_name", info.AdUnitName},     {"ad_format", std::string(NameOf(info.AdFormat))},
        {EventParameter::VALUE, info.Revenue}, {EventParameter::CURRENCY, info.Currency},
        {"ad_placement", info.AdPlacement},
    };
    Service<IEventAnalytics>().LogEvent(REVENUE_EVENT, parameters);
}

}  // namespace vantor
