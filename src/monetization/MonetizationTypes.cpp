/*
 * Gives a TypeRegistry the monetization package's configuration assets and components in one call.
 * Configurations go in through AddAsset with three strings, components through AddComponent with a
 * name alone. No state is kept here: the function only writes to the registry it is handed, so a
 * class missing from the two lists is not registered by this call.
 */
#include "monetization/MonetizationTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "monetization/ads/AdUnitsConfiguration.h"
#include "monetization/ads/components/AdsHandler.h"
#include "monetization/ads/components/AvoidAppOpen.h"
#include "monetization/ads/components/RepeatingIntersitial.h"
#include "monetization/ads/components/RewardedAdAdapter.h"
#include "monetization/analytics/AdjustAnalyticsNetwork.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/consent/ConsentConfiguration.h"
#include "monetization/consent/ConsentPreferencesButton.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/internet/InternetPanelObject.h"
#include "monetization/remote/RemoteConfiguration.h"
#include "monetization/support/DummySplashLoading.h"
#include "monetization/support/EventSystemEnabler.h"

namespace vantor {

void RegisterMonetizationTypes(TypeRegistry& types) {
    // The first string repeats the C++ type's name, while the other two are given per type and
    // cannot be derived from each other: AppMetricaConfiguration pairs a path that ends in
    // AppMetricaConfig with the name AppMetricaSettings.
    types.AddAsset<SDKConfiguration>("SDKConfiguration", "ZelvoMonetization/SDKConfig", "SDKConfig");
    types.AddAsset<AdjustConfiguration>("AdjustConfiguration", "ZelvoMonetization/AdjustConfig", "AdjustConfig");
    types.AddAsset<AdUnitsConfiguration>("AdUnitsConfiguration", "ZelvoMonetization/AdUnitsConfig", "AdUnitsConfig");
    types.AddAsset<AppMetricaConfiguration>("AppMetricaConfiguration", "ZelvoMonetization/AppMetricaConfig",
                                            "AppMetricaSettings");
    types.AddAsset<RemoteConfiguration>("RemoteConfiguration", "ZelvoMonetization/RemoteConfig", "RemoteConfig");
    types.AddAsset<PrivacyConfiguration>("PrivacyConfiguration", "ZelvoMonetization/PrivacyConfig", "PrivacyConfig");
    types.AddAsset<ConsentConfiguration>("ConsentConfiguration", "ZelvoMonetization/ConsentConfig", "ConsentConfig");
    types.AddAsset<InternetPanelConfiguration>("InternetPanelConfiguration", "ZelvoMonetization/InternetConfig",
                                               "InternetConfig");

    // These names are plain literals, so renaming a class in C++ leaves its registered name as it
    // was. RepeatingIntersitial is spelled the same way in the class and in the string.
    types.AddComponent<AdsHandler>("AdsHandler");
    types.AddComponent<AvoidAppOpen>("AvoidAppOpen");
    types.AddComponent<ConsentPreferencesButton>("ConsentPreferencesButton");
    types.AddComponent<DummySplashLoading>("DummySplashLoading");
    types.AddComponent<EventSystemEnabler>("EventSystemEnabler");
    types.AddComponent<InternetPanelObject>("InternetPanelObject");
    types.AddComponent<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    types.AddComponent<RepeatingIntersitial>("RepeatingIntersitial");
    types.AddComponent<RewardedAdAdapter>("RewardedAdAdapter");
}

}  // namespace vantor
