/*
 * Converts a session of labelled strokes to JSON and back. Parse and ToJson must agree on the key
 * names and on null standing for a coordinate that is not finite, so that a written session can be
 * read again.
 */
#include "recognition/GestureSession.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

#include "engine/assets/Json.h"

namespace vantor {
namespace {

constexpr int INDENT = 4;

float ReadCoordinate(const Json& value) {
    return value.is_null() ? std::numeric_limits<float>::quiet_NaN() : value.get<float>();
}

/// The double that prints as the float does: 0.1, where widening it would give 0.10000000149011612.
double Shortest(float value) {
    const std::string text = fmt::format("{}", value);
    // Stays as the result if from_chars cannot parse the text, since it then leaves its output
    // untouched.
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

}  // namespace

SessionWrapper SessionWrapper::Parse(std::string_view json) {
    const Json root = Json::parse(json);
    SessionWrapper session;
    // Asking for the array type makes any other value throw; a plain loop over an object would
    // walk its members instead.
    for (const Json& gesture : root.at("gestures").get_ref<const Json::array_t&>()) {
        GestureEntry& entry = session.gestures.emplace_back();
        entry.label = gesture.at("label").get<std::string>();
        for (const Json& point : gesture.at("points").get_ref<const Json::array_t&>()) {
            entry.points.emplace_back(ReadCoordinate(point.at("x")), ReadCoordinate(point.at("y")),
                                      ReadCoordinate(point.at("z")));
        }
    }
    return session;
}

std::string SessionWrapper::ToJson() const {
    Json list = Json::array();
    for (const GestureEntry& gesture : gestures) {
        Json points = Json::array();
        for (const PointData& point : gesture.points) {
            // The JSON library writes NaN and infinity as null, which ReadCoordinate turns into
            // NaN, so an infinity does not survive the round trip.
            points.push_back({{"x", Shortest(point.x)}, {"y", Shortest(point.y)}, {"z", Shortest(point.z)}});
        }
        list.push_back({{"label", gesture.label}, {"points", std::move(points)}});
    }
    return Json{{"gestures", std::move(list)}}.dump(INDENT);
}

}  // namespace vantor
