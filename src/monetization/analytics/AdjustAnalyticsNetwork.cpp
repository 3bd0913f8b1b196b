/*
 * Starts the attribution SDK from a configuration asset, then lets revenue reports through to it.
 * The flag set at the end of `Initialize` is the gate between the two: reports may come on any
 * thread, and those that come before it are dropped, not kept.
 */
#include "monetization/analytics/AdjustAnalyticsNetwork.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/consent/ConsentSettings.h"
#include "monetization/support/Message.h"
#include "monetization/support/MonetizationConfigurationsPath.h"
#include "monetization/support/SdkCallback.h"
#include "services/AppMetrics.h"

namespace vantor {

void AdjustConfiguration::Describe(Fields& fields) {
    fields("AppToken", AppToken)("Environment", Environment)("LogLevel", LogLevel);
}

void AdjustAnalyticsNetwork::Initialize() {
    Message::Log(Tag::Adjust, "Initiazling...");
    const auto& settings = Resources::Load<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
    // Attribution results go straight to the other SDK without passing through `AnalyticsManager`.
    // The callback captures nothing, so it does not depend on how long this object lives.
    const auto handOver = SdkCallback::InPlace(
        [](const InstallAttribution& attribution) { Service<IAppMetrics>().ReportExternalAttribution(attribution); });

    Service<IAttribution>().Start({settings.AppToken, settings.Environment, settings.LogLevel, handOver});
    ConsentManager::AddAndUpdateConsentService(std::make_unique<AdjustConsentSettings>());
    // Set last, so that no thread can report revenue before the SDK has been started.
    _initialized = true;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!_initialized) return;
    Service<IAttribution>().TrackAdRevenue({.source = GetAdSource(info.Platform),
                                            .revenue = info.Revenue,
                                            .currency = info.Currency,
                                            .network = info.AdSource,
                                            .unit = info.AdUnitName,
                                            .placement = info.AdPlacement});
}

// Translates our platform names into the SDK's: "Admob" becomes "admob_sdk". The comparison is
// exact, and an unknown platform leaves the source unset while the rest of the report is still
// sent.
std::optional<std::string> AdjustAnalyticsNetwork::GetAdSource(std::string_view platform) {
    if (platform == AdPlatforms::APPLOVIN) return "applovin_max_sdk";
    if (platform == AdPlatforms::ADMOB) return "admob_sdk";
    return std::nullopt;
}

}  // namespace vantor
