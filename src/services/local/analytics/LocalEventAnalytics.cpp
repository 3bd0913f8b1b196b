/*
 * Records analytics calls as JSON, and answers the dependency check with success after a short
 * delay. Apart from that check no call has a reply, and nothing is remembered between calls, so
 * consent and the collection switch do not affect which events are recorded.
 */
#include "services/local/analytics/LocalEventAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"

namespace vantor {

namespace {

constexpr double CHECK_DURATION = 0.1;  // seconds

}  // namespace

void LocalEventAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    Record("CheckAndFixDependencies");
    // The callback is copied into the closure, as this method has returned by the time it runs.
    Backend().After(CHECK_DURATION, [=, this] { CallBack(onChecked, DependencyStatus::Available); });
}

void LocalEventAnalytics::SetCollectionEnabled(bool enabled) {
    Record("SetCollectionEnabled", {{"enabled", enabled}});
}

void LocalEventAnalytics::SetConsent(std::span<const std::pair<ConsentType, ConsentStatus>> consent) {
    Json arguments = Json::object();
    // Keyed by the type's name, so if a type occurs twice the later status is the one recorded.
    for (const auto& [type, status] : consent) arguments[std::string(NameOf(type))] = NameOf(status);
    Record("SetConsent", arguments);
}

void LocalEventAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    Json arguments{{"name", name}};
    for (const EventParameter& parameter : parameters) {
        // The visit hands over the value in its own type, so a number stays a number in the JSON.
        // Without parameters the "parameters" key is never made.
        std::visit([&](const auto& value) { arguments["parameters"][parameter.name] = value; }, parameter.value);
    }
    Record("LogEvent", arguments);
}

}  // namespace vantor
