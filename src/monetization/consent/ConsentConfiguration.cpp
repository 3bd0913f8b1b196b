/*
 * Loads the consent settings by field name and turns them into the request that a consent flow
 * hands to the SDK.
 */
#include "monetization/consent/ConsentConfiguration.h"

#include "engine/assets/Fields.h"

namespace vantor {

void ConsentConfiguration::Describe(Fields& fields) {
    fields("UMPLoadingTimeout", UMPLoadingTimeout)("Geography", Geography)("DeviceIds", DeviceIds);
}

ConsentRequest ConsentConfiguration::CreateRequest() const {
    // Without a debugging geography the device list is left out too, so the default `DeviceIds`
    // have no effect on their own.
    if (Geography == DebugGeography::Disabled) return {};
    const ConsentGeography geography =
        Geography == DebugGeography::GDPR ? ConsentGeography::EuropeanEconomicArea : ConsentGeography::Other;
    return {.underAgeOfConsent = false, .debug = ConsentDebugSettings{geography, DeviceIds}};
}

}  // namespace vantor
