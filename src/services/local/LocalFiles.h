#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/RemoteConfigSdk.h"

namespace vantor {

/// How the local services and the device are to behave: `services.json` in the data folder.
struct LocalSettings {
    /// A missing file gives the defaults. So does, with a warning, whatever in it makes no sense.
    static LocalSettings Read(const std::filesystem::path& dataFolder);

    bool inEuropeanArea = false;  // "region": "eea" or "other"
    double fill = 1;              // the share of ad requests that get an ad
    double latency = 0.25;        // seconds that a server takes to answer
    bool offline = false;
    std::optional<int> memoryMB;
    std::optional<std::string> language;
};

/// The members of `remote-config.json` in the data folder: texts as they stand, and anything else as JSON. Empty when
/// the file is missing or is no JSON object.
IRemoteConfigSdk::Values ReadRemoteValues(const std::filesystem::path& dataFolder);

}  // namespace vantor
