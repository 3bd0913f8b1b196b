#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

/// Where this install came from.
struct InstallAttribution {
    std::string network;
    std::string campaign;
};

struct AttributionSettings {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    std::function<void(const InstallAttribution&)> onAttributionChanged;  // on a thread of the SDK
};

struct AttributedAdRevenue {
    std::optional<std::string> source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// What may be shared with which partner.
struct ThirdPartySharing {
    struct Option {
        std::string partner;
        std::string key;
        std::string value;
    };

    std::optional<bool> enabled;
    std::vector<Option> granularOptions;
};

/// The attribution SDK. Safe on any thread.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(AttributionSettings settings) = 0;
    virtual void TrackAdRevenue(const AttributedAdRevenue& revenue) = 0;
    virtual void TrackThirdPartySharing(const ThirdPartySharing& sharing) = 0;
};

}  // namespace vantor
