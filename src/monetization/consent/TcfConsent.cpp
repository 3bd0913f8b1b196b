/*
 * Reads the TCF values that the consent SDK has left in the preferences and reduces them to two
 * flags of the package.
 */
#include "monetization/consent/TcfConsent.h"

#include <algorithm>
#include <array>

#include "monetization/MonetizationPreferences.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/ThreadDispatcher.h"

namespace vantor {

namespace {

// Numbered from 1, as TCF does. All of them must be granted for personalised ads.
constexpr std::array<std::size_t, 7> PERSONALIZATION_PURPOSES{1, 2, 3, 4, 7, 9, 10};

}  // namespace

void UpdateAdServingMode() {
    const std::string purposes = Prefs().GetString(TCF_PURPOSE_CONSENTS);
    const int gdprApplies = Prefs().GetInt(TCF_GDPR_APPLIES);
    Message::Log(Tag::UMP, fmt::format("PurposeConsents = {0}, gdprApplies = {1}", purposes, gdprApplies));

    // Purpose n is the character at n - 1. "1111001011" passes, as only 5, 6 and 8 are refused;
    // "1111" fails at purpose 7, because a missing character counts as a refusal.
    const auto isConsented = [&](std::size_t purpose) {
        return purpose <= purposes.size() && purposes[purpose - 1] == '1';
    };
    MonetizationPreferences::ConsentEuropeanArea.Set(gdprApplies == 1);
    MonetizationPreferences::PersonalizedAds.Set(std::ranges::all_of(PERSONALIZATION_PURPOSES, isConsented));
}

void UpdateAdServingModeAndServices() {
    UpdateAdServingMode();
    // Queued because the caller may be on an SDK thread, while the services are for the main
    // thread only.
    ThreadDispatcher::Enqueue(ConsentManager::UpdateAllServices);
}

Completion AfterPrivacyOptions(Completion onComplete) {
    return [onComplete = std::move(onComplete)](const ServiceError& error) {
        // After an error the preferences and services stay as they were.
        if (!error) UpdateAdServingModeAndServices();
        if (onComplete) onComplete(error);
    };
}

}  // namespace vantor
