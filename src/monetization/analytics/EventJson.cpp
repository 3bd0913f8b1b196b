/*
 * Builds the nested JSON for path events and turns JSON into text for the SDKs.
 */
#include "monetization/analytics/EventJson.h"

#include <nlohmann/json.hpp>

#include "monetization/support/Message.h"

namespace vantor {

Json GetJsonFromParams(std::span<const std::string> data) {
    if (data.empty()) {
        Message::LogError(Tag::SDK, "An event's parameter path is empty; the event is not sent.");
        return nullptr;
    }
    if (data.size() == 1) return data.front();
    // The first text becomes the key and the rest recurses, so the last one ends up as the value.
    return Json::object({{data.front(), GetJsonFromParams(data.subspan(1))}});
}

std::string ToJsonText(const Json& json) {
    // The library's default handler throws on invalid UTF-8; replacing keeps a bad name or value
    // from ending the call.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vantor
