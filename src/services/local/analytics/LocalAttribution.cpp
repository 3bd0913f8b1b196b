/*
 * Records attribution calls and, once the server replies, reports one fixed attribution through
 * the callback given to Start. The tracking calls neither wait for that reply nor check that Start
 * was called.
 */
#include "services/local/analytics/LocalAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"

namespace vantor {

void LocalAttribution::Start(AttributionSettings settings) {
    Record("Start", {{"environment", NameOf(settings.environment)}, {"logLevel", NameOf(settings.logLevel)}});
    // `settings` ends with this call, so the callback is moved into the closure, which lives until
    // the reply.
    AskServerUntilItReplies([this, onChanged = std::move(settings.onAttributionChanged)] {
        CallBack(onChanged, InstallAttribution{.network = "Organic", .campaign = {}});
    });
}

void LocalAttribution::TrackAdRevenue(const AttributedAdRevenue& revenue) {
    // A missing source is recorded as null, so the key is there either way.
    Record("TrackAdRevenue", {{"source", revenue.source ? Json(*revenue.source) : Json()},
                              {"revenue", revenue.revenue},
                              {"currency", revenue.currency},
                              {"network", revenue.network},
                              {"unit", revenue.unit},
                              {"placement", revenue.placement}});
}

void LocalAttribution::TrackThirdPartySharing(const ThirdPartySharing& sharing) {
    // Made an object at the start, so that sharing without any choice is recorded as {} and not as
    // null.
    Json arguments = Json::object();
    if (sharing.enabled) arguments["enabled"] = *sharing.enabled;
    // Groups options by partner: (p, a, 1) and (p, b, 0) become {"p": {"a": 1, "b": 0}}. A
    // repeated partner and key keeps the last value.
    for (const auto& option : sharing.granularOptions) arguments[option.partner][option.key] = option.value;
    Record("TrackThirdPartySharing", arguments);
}

}  // namespace vantor
