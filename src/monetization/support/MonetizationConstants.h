#pragma once

#include <optional>
#include <string>

#include "monetization/ads/AdUnitsConfiguration.h"
#include "services/MobileAds.h"

namespace vantor {

namespace MonetizationConstants {

inline constexpr bool AndroidPlatform = true;
inline constexpr bool IOSPlatform = false;
inline constexpr bool InEditor = false;

/// A request that carries the user's consent as it stands now.
AdRequest CreateAdRequest();

/// The mobile-ads SDK's test units. There is none for app-open ads.
AdUnitsConfiguration::AdNetworkInfo GetAdmobTestAds();

/// Nothing when the device cannot tell.
std::optional<std::string> GetAdvertisingID();

/// Whether the mediation SDK is to log verbosely. The package's own log is always on.
bool UseLogs();

/// Turns `UseLogs` on, for this run and all later ones.
void EnableLogs();

}  // namespace MonetizationConstants

}  // namespace vantor
