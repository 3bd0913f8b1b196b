/*
 * Gives the local services their journal entries and their pretend server, which is a delay
 * followed by a look at the network.
 */
#include "services/local/LocalService.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppState.h"
#include "engine/device/Device.h"

namespace vantor {

namespace {

constexpr double RECONNECT_DELAY = 1;  // seconds

}  // namespace

void LocalService::Record(std::string_view call) const {
    Record(call, Json::object());
}

void LocalService::Record(std::string_view call, const Json& arguments) const {
    _backend.GetJournal().Record(_name, call, arguments);
}

void LocalService::AskServer(Completion onReply) const {
    _backend.After(_backend.Settings().latency, [onReply = std::move(onReply)] {
        // The network is checked when the delay ends, so a device that reconnects in the meantime
        // gets a good reply.
        onReply(Service<IDevice>().IsNetworkReachable() ? ServiceError() : "The network is not reachable.");
    });
}

void LocalService::AskServerUntilItReplies(std::function<void()> onReply) const {
    AskServer([this, onReply = std::move(onReply)](const ServiceError& error) {
        if (!error) return onReply();
        // The wait comes on top of the latency: at 0.25 seconds, replies are about 1.25 seconds
        // apart.
        _backend.After(RECONNECT_DELAY, [this, onReply] { AskServerUntilItReplies(onReply); });
    });
}

}  // namespace vantor
