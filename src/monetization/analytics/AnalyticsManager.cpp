/*
 * Keeps the networks in three lists, one for each role, and serves a call by walking the list for
 * its role in order. A network with several roles is one shared object in several lists, so
 * initialising it through one list changes how it answers through the others. `Create` has to come
 * before `Initialize`, which otherwise finds an empty list.
 */
#include "monetization/analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/AppState.h"
#include "monetization/analytics/AdjustAnalyticsNetwork.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseTaichiCampaign.h"
#include "monetization/support/Message.h"

namespace vantor {

namespace {

// The lists need no lock: they change only before the SDKs have callbacks and after those have been shut out.
struct AnalyticsState {
    std::vector<std::shared_ptr<IAnalyticsInitialization>> InitializableNetworks;
    std::vector<std::shared_ptr<IAnalyticsEventsService>> EventsNetworks;
    std::vector<std::shared_ptr<IAnalyticsAdRevenueService>> RevenueNetworks;
    SharedEvent<const AdRevenueInfo&> OnAdRevenuePaidEvent;
};

AnalyticsState& State() {
    return AppState<AnalyticsState>();
}

// `GetAnalyticsService` would not find this network, as it searches `InitializableNetworks` and
// this one is listed only for events and revenue.
AppMetricaAnalyticsNetwork* FindAppMetrica() {
    for (const auto& network : State().EventsNetworks) {
        if (auto* match = dynamic_cast<AppMetricaAnalyticsNetwork*>(network.get())) return match;
    }
    return nullptr;
}

}  // namespace

void AnalyticsManager::Create() {
    const auto adjust = std::make_shared<AdjustAnalyticsNetwork>();
    const auto firebase = std::make_shared<FirebaseAnalyticsNetwork>();
    // Constructing this one already activates its SDK, which is why it is missing from
    // `InitializableNetworks` below.
    const auto appMetrica = std::make_shared<AppMetricaAnalyticsNetwork>();
    const auto campaign = std::make_shared<FirebaseTaichiCampaign>();

    // A new network must be added to the list of each role it has; a list it is left out of never
    // calls it. Firebase stands in all three.
    State().InitializableNetworks = {firebase, adjust};
    State().EventsNetworks = {appMetrica, firebase};
    State().RevenueNetworks = {firebase, campaign, adjust, appMetrica};
}

void AnalyticsManager::Initialize() {
    Message::Log(Tag::SDK, "Initializing Analytics Manager...");
    for (const auto& network : State().InitializableNetworks) network->Initialize();
}

// Drops the manager's references. A network is destroyed when the last list that holds it is
// cleared, unless something else still shares it.
void AnalyticsManager::Dispose() {
    State().InitializableNetworks.clear();
    State().EventsNetworks.clear();
    State().RevenueNetworks.clear();
}

void AnalyticsManager::SendEvent(std::string_view eventName) {
    for (const auto& network : State().EventsNetworks) network->SendEvent(eventName);
}

void AnalyticsManager::SendEvent(std::string_view eventName, const Json& parameters) {
    // The networks' overload expects a JSON object, so null is sent on as an event without
    // parameters.
    if (parameters.is_null()) return SendEvent(eventName);
    for (const auto& network : State().EventsNetworks) network->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendEvent(std::string_view eventName, std::string_view key, std::string_view value) {
    // The value stays text: "level" and "3" give {"level":"3"}, not a number.
    SendEvent(eventName, Json::object({{key, value}}));
}

void AnalyticsManager::SendAppMetricaEvent(std::string_view eventName, std::span<const std::string> parameters) {
    // Without that network, before `Create` or after `Dispose`, the event is silently dropped.
    if (auto* network = FindAppMetrica()) network->SendPathEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(std::string_view eventName, std::string_view json) {
    if (auto* network = FindAppMetrica()) network->SendJsonEvent(eventName, json);
}

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    // Each network decides for itself whether it is ready: between `Create` and `Initialize`,
    // Firebase and Adjust drop the report while AppMetrica already sends it.
    for (const auto& network : State().RevenueNetworks) network->ReportAdRevenue(adRevenueInfo);
    State().OnAdRevenuePaidEvent.Raise(adRevenueInfo);
}

SharedEvent<const AdRevenueInfo&>& AnalyticsManager::OnAdRevenuePaidEvent() {
    return State().OnAdRevenuePaidEvent;
}

// The span looks into the live list and is not a copy, so it must not be kept across `Create` or
// `Dispose`.
std::span<const std::shared_ptr<IAnalyticsInitialization>> AnalyticsManager::InitializableNetworks() {
    return State().InitializableNetworks;
}

}  // namespace vantor
