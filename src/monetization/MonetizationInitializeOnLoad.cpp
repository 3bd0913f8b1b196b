/*
 * Starts the package as a chain of events. Initialize creates the host, sets up remote values and
 * shows the privacy panel if the policy is not yet accepted; the acceptance event then runs
 * OnAccepted on the host, which pauses and starts the consent flow. The consent result reaches
 * OnComplete, which starts analytics and ads. StartUpState links the two ends: Initialize clears
 * its flag and OnComplete sets it.
 */
#include "monetization/MonetizationInitializeOnLoad.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/AppState.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "monetization/MonetizationHost.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseTaichiCampaign.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/MonetizationConfigurationsPath.h"

namespace vantor {

namespace {

constexpr float PAUSE_AFTER_ACCEPTANCE = 1;  // real seconds

struct StartUpState {
    bool SDKsFlag = false;  // analytics and ads have been started
};

// Sends the fetched settings as one analytics event. A failed fetch or an empty text is passed
// over silently, while text that does not parse to an object is logged and not sent.
void ReportRemoteSettings(bool success, const std::string& /*message*/) {
    if (!success) return;
    const std::string text = RemoteConfigManager::GetRemoteValue<std::string>(RemoteConfigManager::REMOTE_KEY).Value;
    if (text.empty()) return;

    const Json settings = ParseUntrustedObject(text);
    if (!settings.is_object()) {
        return Message::LogError(Tag::SDK, "The remote settings are not a JSON object and are not reported.");
    }
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, Json::object({{"RemoteSettings", settings}}));
}

void InitializeRemoteConfig(const MonetizationHost& host) {
    using RemoteConfigManager::AddOrUpdateValue;
    using Campaign = FirebaseTaichiCampaign;

    const auto& defaults = Resources::Load<RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
    // Defaults are registered before the remote configuration starts, so each of these keys has a
    // value even if no fetch succeeds.
    AddOrUpdateValue(RemoteConfigManager::REMOTE_KEY, defaults.ToJson());
    AddOrUpdateValue(Campaign::ENABLED_KEY, false);
    AddOrUpdateValue(Campaign::MAX_VALUE_KEY, Campaign::DEFAULT_MAX_VALUE);
    AddOrUpdateValue(Campaign::IMPRESSION_COUNT_KEY, Campaign::DEFAULT_IMPRESSION_COUNT);

    // Subscribed before Initialize, so that no early result is missed.
    RemoteConfigManager::OnFetchCompleteWithSuccess().Subscribe(&host, ReportRemoteSettings);
    RemoteConfigManager::Initialize();
    FirebaseAnalyticsNetwork::CheckAndFixDependenciesAsync();
}

void OnComplete(const UMPResult& result) {
    Message::Log(Tag::UMP, fmt::format("{0}: {1}", NameOf(result.Status), result.Message));

    bool& SDKsFlag = AppState<StartUpState>().SDKsFlag;
    // The flag keeps a repeated consent result from starting analytics and ads a second time.
    if (!SDKsFlag) {
        AnalyticsManager::Initialize();
        AdsManager::Initialize();
        SDKsFlag = true;
    }
    // Comes after the start above, so even on the first result the services are updated once
    // analytics and ads have been initialized.
    if (result.FormWasRequired()) ConsentManager::UpdateAllServices();
}

Routine OnAccepted() {
    Message::Log(Tag::SDK, "On Privacy Policy panel accepted.");
    co_await RealSeconds(PAUSE_AFTER_ACCEPTANCE);
    Routine consent = ConsentManager::InitializeAsync(UMPResultHandler(OnComplete));
    co_await consent;
}

void LoadPrivacyPolicyPanel(MonetizationHost& host) {
    // The panel appears only until acceptance has been stored, but the subscription below is made
    // in either case.
    if (!MonetizationPreferences::PrivacyPolicy.Get()) {
        const auto& privacy = Resources::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
        Resources::Load<Template>(privacy.PanelPath).Instantiate();
    }
    // Each raise of the event starts a new OnAccepted routine on the host.
    PrivacyPolicyPanel::OnPolicyAcceptedEvent().Subscribe(&host, [&host] { host.Run(OnAccepted()); });
}

}  // namespace

void SDKConfiguration::Describe(Fields& fields) {
    fields("AutoInitialize", AutoInitialize);
}

void MonetizationInitializeOnLoad::Activate() {
    using MonetizationPreferences::SessionCount;
    // Capped before adding, so the count cannot overflow: a stored 0 becomes 1, and the largest
    // int becomes one less and then itself again.
    SessionCount.Set(std::min(SessionCount.Get(), std::numeric_limits<int>::max() - 1) + 1);
    Message::Log(Tag::SDK, fmt::format("Session Count : {}", SessionCount.Get()));
    AnalyticsManager::Create();
}

void MonetizationInitializeOnLoad::OnGameInitialized() {
    if (Resources::Load<SDKConfiguration>(MonetizationConfigurationsPath::SDK).AutoInitialize) Initialize();
}

void MonetizationInitializeOnLoad::Initialize() {
    // Cleared so that the first consent result after this call starts analytics and ads.
    AppState<StartUpState>().SDKsFlag = false;
    Message::Log(Tag::SDK, fmt::format("Initializing ZelvoMonetization v{}", Version));

    // Made first, because both the remote configuration and the policy event take the host as
    // their subscriber, and the consent routine runs on it.
    auto& host = World::Current().Create("MonetizationObject").Add<MonetizationHost>();
    Service<IDevice>().SetNeverSleep(true);
    InitializeRemoteConfig(host);
    LoadPrivacyPolicyPanel(host);
}

void MonetizationInitializeOnLoad::VisitPrivacyPolicy() {
    // Has to precede the browser: coming back brings the app to the foreground, and
    // MonetizationHost then queues an app-open ad.
    AdsManager::ExtendAppOpenTime();
    const auto& privacy = Resources::Load<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
    Service<IDevice>().OpenUrl(privacy.PrivacyPolicyLink);
}

}  // namespace vantor
