#pragma once

#include <string_view>

namespace vantor {

/// Where the package's configuration assets are. Each must be there: none has a fallback.
namespace MonetizationConfigurationsPath {

inline constexpr std::string_view SDK = "Configurations/SDKConfiguration";
inline constexpr std::string_view Adjust = "Configurations/AdjustToken";
inline constexpr std::string_view AdUnits = "Configurations/AdUnitsSettings";
inline constexpr std::string_view Consent = "Configurations/ConsentDebugging";
inline constexpr std::string_view Internet = "Configurations/InternetPopupSettings";
inline constexpr std::string_view Privacy = "Configurations/PrivacyPolicyPanel";
inline constexpr std::string_view Remote = "Configurations/DefaultRemoteSettings";
inline constexpr std::string_view AppMetrica = "Configurations/AppMetricaSettings";

}  // namespace MonetizationConfigurationsPath

}  // namespace vantor
