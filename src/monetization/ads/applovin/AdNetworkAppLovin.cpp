/*
 * Configures and starts the mediation SDK, then passes on the news that it is up. Settings,
 * consent and the event subscription are all put in place before the SDK's own Initialize. When
 * the SDK reports back, the stored callback runs and the outcome goes to analytics.
 */
#include "monetization/ads/applovin/AdNetworkAppLovin.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppState.h"
#include "engine/device/Device.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/MonetizationConstants.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr int LOW_MEMORY_MEGABYTES = 2048;

}  // namespace

void AdNetworkAppLovin::Initialize(const std::string&, std::function<void()> onInitialized) {
    // The limit itself is included: with the switch on, 2048 MB declines and 2049 MB starts. On
    // declining, onInitialized is not kept and will not be called.
    if (RemoteConfigManager::Configuration().DisableMaxOn2GBDevices &&
        Service<IDevice>().MemoryMegabytes() <= LOW_MEMORY_MEGABYTES) {
        Message::LogWarning(Tag::Applovin,
                            "Failed to initialize MAX because 2GB devices are disabled via remote config!");
        return;
    }
    callback = std::move(onInitialized);
    Message::Log(Tag::Applovin, "Initializing...");

    auto& sdk = Service<IMediation>();
    if (AdsManager::TestAds()) {
        if (const auto advertisingId = MonetizationConstants::GetAdvertisingID()) sdk.SetTestDevices({*advertisingId});
    }
    // Subscribed before sdk.Initialize(), so the event cannot be missed.
    sdk.OnInitialized().Subscribe(
        SdkCallback::InPlace([this](const MediationStatus& status) { OnSdkInitialized(status); }));
    // Events arrive off the main thread, which is why handlers that need it wrap themselves in
    // SdkCallback::OnMainThread.
    sdk.SetInvokeEventsOnMainThread(false);
    sdk.SetVerboseLogging(MonetizationConstants::UseLogs());
    ConsentManager::AddAndUpdateConsentService(std::make_unique<ApplovinConsentSettings>());
    sdk.Initialize();
}

void AdNetworkAppLovin::OnSdkInitialized(const MediationStatus& status) const {
    // Runs on the thread that raised the event and whatever status.succeeded says.
    if (callback) callback();
    Message::Log(Tag::Applovin, "Successfully Initialized");

    // Records whether a country was found, not which one.
    const Json outcome{{"Initialized", status.succeeded}, {"CountryFound", !status.countryCode.empty()}};
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, Json::object({{"Applovin", outcome}}));
}

}  // namespace vantor
