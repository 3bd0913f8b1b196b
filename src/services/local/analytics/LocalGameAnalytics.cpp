/*
 * Records game analytics calls, serves remote values and journals the impressions that mediation
 * pays for. Initialize waits for the server, then stores the values under the mutex and announces
 * them; until then lookups give the caller's default. Impressions reach the journal only after
 * SubscribeMediationImpressions.
 */
#include "services/local/analytics/LocalGameAnalytics.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "services/Mediation.h"

namespace vantor {

void LocalGameAnalytics::Initialize() {
    Record("Initialize");
    AskServerUntilItReplies([this] {
        const std::lock_guard lock(_mutex);
        _remoteValues = ReadRemoteValues(Engine::Current().DataFolder());
        // Posted instead of raised on the spot, where listeners could run under the lock: one that
        // read a value would lock the mutex a second time, which std::mutex does not allow.
        Post([this] { _onUpdated.Raise(); });
    });
}

void LocalGameAnalytics::SubscribeMediationImpressions() {
    Record("SubscribeMediationImpressions");
    // A repeated call is recorded but goes no further, as a second set of handlers would record
    // each impression twice.
    if (std::exchange(_subscribed, true)) return;

    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen, AdKind::Banner, AdKind::MRec}) {
        // The handler holds a bare `this`, so the service must outlive the subscription. `kind` is
        // captured by value because the event's info is not asked for it.
        Service<IMediation>().Events(kind).RevenuePaid.Subscribe([this, kind](const MediatedAdInfo& info) {
            Record("NewImpressionEvent", {{"format", NameOf(kind)},
                                          {"adUnitId", info.adUnitId},
                                          {"network", info.networkName},
                                          {"revenue", info.revenue}});
        });
    }
}

void LocalGameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
    Record("NewProgressionEvent", {{"status", NameOf(status)}, {"progression", progression}});
}

void LocalGameAnalytics::NewDesignEvent(std::string_view name) {
    Record("NewDesignEvent", {{"name", name}});
}

bool LocalGameAnalytics::IsRemoteConfigsReady() const {
    const std::lock_guard lock(_mutex);
    return _remoteValues.has_value();
}

std::string LocalGameAnalytics::GetRemoteConfigsValue(std::string_view key, std::string_view defaultText) const {
    const std::lock_guard lock(_mutex);
    if (_remoteValues) {
        // A stored value wins even if it is empty. With "speed" stored as "2" and a default of "1"
        // the result is "2"; before the reply, or without the key, it is "1". The result is a
        // copy, so it stays valid once the lock is gone.
        if (const auto value = _remoteValues->find(key); value != _remoteValues->end()) return value->second;
    }
    return std::string(defaultText);
}

}  // namespace vantor
