#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ServiceError.h"

namespace vantor {

/// The preferences in which a consent platform leaves the user's answer (Transparency and Consent Framework).
inline constexpr std::string_view TCF_PURPOSE_CONSENTS = "IABTCF_PurposeConsents";  // '1' or '0' for each purpose
inline constexpr std::string_view TCF_GDPR_APPLIES = "IABTCF_gdprApplies";          // 1 or 0

enum class ConsentGeography { EuropeanEconomicArea = 1, Other = 4 };

/// Has test devices treated as if they were somewhere else.
struct ConsentDebugSettings {
    ConsentGeography geography = ConsentGeography::Other;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequest {
    std::optional<bool> underAgeOfConsent;
    std::optional<ConsentDebugSettings> debug;
};

/// The consent SDK. Safe on any thread; it calls back on a thread of its own.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    /// Finds out what the law asks for here. The two questions below answer false until it has.
    virtual void UpdateConsentInformation(const ConsentRequest& request, Completion onUpdated) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;

    virtual void LoadForm(Completion onLoaded) = 0;

    /// Shows the loaded form. Each of these three writes the TCF preferences before it reports a dismissal.
    virtual void ShowForm(Completion onDismissed) = 0;
    virtual void LoadAndShowFormIfRequired(Completion onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
};

}  // namespace vantor
