#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vantor {

struct EventParameter {
    static constexpr const char* VALUE = "value";
    static constexpr const char* CURRENCY = "currency";

    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

/// The analytics SDK with typed parameters, usable once its dependency check has passed. Safe on any thread.
class IEventAnalytics {
public:
    /// Where the codes of rejected events and parameters are explained.
    static constexpr std::string_view ERROR_CODES_PAGE = "https://analytics.example.com/error-codes";

    virtual ~IEventAnalytics() = default;

    /// `onChecked` is called on a thread of the SDK.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(std::span<const std::pair<ConsentType, ConsentStatus>> consent) = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
};

}  // namespace vantor
