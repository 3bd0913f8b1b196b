/*
 * Answers questions that several parts of the package share: how an ad request states consent,
 * which test units to use, what the advertising id is and whether to log verbosely. The consent
 * and the log switch are read from stored preferences on each call, so a change counts from the
 * next call on.
 */
#include "monetization/support/MonetizationConstants.h"

#include "engine/core/AppState.h"
#include "engine/device/Device.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/support/MobileToast.h"

namespace vantor {

namespace {

constexpr std::string_view USE_LOGS_KEY = "UseLogs";

}  // namespace

AdRequest MonetizationConstants::CreateAdRequest() {
    AdRequest request;
    // The flag asks for non-personalized ads, so it is the preference turned round: personalized
    // ads allowed gives "0", refused gives "1".
    request.extras.emplace("npa", MonetizationPreferences::PersonalizedAds.Get() ? "0" : "1");
    return request;
}

AdUnitsConfiguration::AdNetworkInfo MonetizationConstants::GetAdmobTestAds() {
    return {"test-app-key",
            {{AdFormat::CollapsibleBanner, "test-collapsible-banner"},
             {AdFormat::Banner, "test-banner"},
             {AdFormat::MRec, "test-banner"},
             {AdFormat::Interstitial, "test-interstitial"},
             {AdFormat::Rewarded, "test-rewarded"}}};
}

std::optional<std::string> MonetizationConstants::GetAdvertisingID() {
    try {
        return Service<IDevice>().AdvertisingId();
    } catch (const std::exception&) {
        // A device that throws looks to the caller just like one that has no id.
        return std::nullopt;
    }
}

bool MonetizationConstants::UseLogs() {
    return InEditor || Prefs().GetInt(USE_LOGS_KEY) == 1;
}

void MonetizationConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    Prefs().SetInt(USE_LOGS_KEY, 1);
    Prefs().Save();
}

}  // namespace vantor
