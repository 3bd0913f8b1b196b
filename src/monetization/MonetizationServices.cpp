/*
 * Passes the game's calls on to the managers that do the work and keeps no state of its own. It
 * adds a few decisions: interstitials are held back until enough levels are done, progression
 * events also go to a second service, and a path of names is turned into nested JSON before it is
 * sent.
 */
#include "monetization/MonetizationServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppState.h"
#include "monetization/MonetizationInitializeOnLoad.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/EventJson.h"
#include "monetization/internet/InternetPanelManager.h"
#include "monetization/support/ThreadDispatcher.h"

namespace vantor {

namespace MonetizationServices {

void Ads::ShowInterstitial(const std::string& placementName, std::function<void()> onAdClose, LevelLeft left) {
    // Widened to 64 bits so that adding one below cannot overflow.
    const std::int64_t completed = MonetizationPreferences::TotalLevelsCompleted.Get();
    const int firstLevel = RemoteConfigManager::Configuration().FirstInterAd;
    Message::LogUntagged(fmt::format("TotalLevelsCompleted: {} FirstInterAd: {}", completed, firstLevel));
    // An uncounted level adds one. With FirstInterAd at 3, a stored 1 gives 2 and returns, while a
    // stored 2 gives 3 and goes on; if the level is already counted, a stored 2 returns.
    if (completed + (left == LevelLeft::Counted ? 0 : 1) < firstLevel) return;

    Message::LogUntagged("Ads Called From our Side");
    AdsManager::ShowInterstitial(placementName, std::move(onAdClose));
}

bool Ads::HasRewarded() {
    return AdsManager::HasRewardedAd();
}

void Ads::ShowRewarded(std::function<void()> onRewarded, const std::string& placementName) {
    AdsManager::ShowRewarded(placementName, std::move(onRewarded));
}

void Analytics::SendProgressionEvent(ProgressionStatus status, std::string_view eventName) {
    AnalyticsManager::SendEvent(eventName);
    // The service is optional: when none is found, only the event networks get the event.
    if (auto* sdk = FindService<IGameAnalytics>()) sdk->NewProgressionEvent(status, eventName);
}

void Analytics::SendEvent(std::string_view eventName) {
    AnalyticsManager::SendEvent(eventName);
}

void Analytics::SendEvent(std::string_view eventName, const Json& parameters) {
    AnalyticsManager::SendEvent(eventName, parameters);
}

void Analytics::SendAppMetricaEvent(std::string_view eventName, std::span<const std::string> parameters) {
    // A lone name has nothing to nest, so it is sent with an empty text as its value.
    if (parameters.size() == 1) return AnalyticsManager::SendEvent(eventName, parameters.front(), "");
    const Json nested = GetJsonFromParams(parameters);
    // A null result means that no object was built from the path, and nothing is sent.
    if (!nested.is_null()) AnalyticsManager::SendEvent(eventName, nested);
}

void Dispatcher::Add(std::function<void()> action) {
    ThreadDispatcher::Enqueue(std::move(action));
}

bool Internet::IsAvaialble() {
    return InternetPanelManager::InternetAvailable();
}

void Internet::ShowPanelIfRequired() {
    InternetPanelManager::ShowIfNoInternetAvailable();
}

// Returns the same event that starts the consent flow, so the game's listeners and the package
// hear one acceptance.
PolicyAcceptedEvent& SDK::OnPolicyAccepted() {
    return PrivacyPolicyPanel::OnPolicyAcceptedEvent();
}

// Runs the same start as AutoInitialize does, so a game calls it only with that setting off.
void SDK::Initialize() {
    MonetizationInitializeOnLoad::Initialize();
}

void SDK::VisitPrivacyPolicy() {
    MonetizationInitializeOnLoad::VisitPrivacyPolicy();
}

}  // namespace MonetizationServices

}  // namespace vantor
