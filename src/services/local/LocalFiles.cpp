/*
 * Reads two optional JSON files from the data folder, one into typed settings and one into a map
 * of texts. Both go through `ReadObject`, which turns a missing or malformed file into an empty
 * object, so the loops need no check of their own. Settings are applied member by member, and a
 * bad one costs only itself.
 */
#include "services/local/LocalFiles.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vantor {

namespace {

constexpr double LONGEST_LATENCY = 3600;

void Warn(const std::string& complaint) {
    Log::Write(LogLevel::Warning, "[LocalServices] " + complaint, LogChannel::Services);
}

Json ReadObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return Json::object();

    Json object = ParseUntrustedObject(*text);
    if (object.is_object()) return object;
    Warn(file.filename().string() + " is not a JSON object and is ignored.");
    return Json::object();
}

// Both bounds are included. The type is tested first because `get<double>` throws on a text.
bool IsBetween(const Json& value, double min, double max) {
    return value.is_number() && value.get<double>() >= min && value.get<double>() <= max;
}

// False means an unknown key or a value that does not fit, and `settings` is then untouched: a
// "fill" of 2 fails its range, falls through to the end and leaves the default of 1.
bool Apply(std::string_view key, const Json& value, LocalSettings& settings) {
    if (key == "region" && (value == "eea" || value == "other")) {
        settings.inEuropeanArea = value == "eea";
    } else if (key == "fill" && IsBetween(value, 0, 1)) {
        settings.fill = value.get<double>();
    } else if (key == "latency" && IsBetween(value, 0, LONGEST_LATENCY)) {
        settings.latency = value.get<double>();
    } else if (key == "offline" && value.is_boolean()) {
        settings.offline = value.get<bool>();
    } else if (key == "memoryMB" && IsBetween(value, 0, std::numeric_limits<int>::max())) {
        // The range check keeps this conversion within an int. A fraction is cut off: 512.9
        // becomes 512.
        settings.memoryMB = value.get<int>();
    } else if (key == "language" && value.is_string()) {
        settings.language = value.get<std::string>();
    } else {
        return false;
    }
    return true;
}

}  // namespace

LocalSettings LocalSettings::Read(const std::filesystem::path& dataFolder) {
    LocalSettings settings;
    const Json file = ReadObject(dataFolder / "services.json");
    for (const auto& [key, value] : file.items()) {
        if (!Apply(key, value, settings)) Warn(fmt::format("services.json: '{}' makes no sense and is ignored.", key));
    }
    return settings;
}

IRemoteConfigSdk::Values ReadRemoteValues(const std::filesystem::path& dataFolder) {
    IRemoteConfigSdk::Values values;
    const Json file = ReadObject(dataFolder / "remote-config.json");
    for (const auto& [key, value] : file.items()) {
        // `dump` would put quotes around a text, so texts are taken directly. The number 3 becomes
        // "3", and a null leaves its key out.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace vantor
