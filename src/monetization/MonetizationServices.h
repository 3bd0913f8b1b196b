#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Json.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "services/GameAnalytics.h"

namespace vantor {

/// The game's door to ads, analytics and remote values. Main thread only. Any call may be made before the package has
/// started: there is then no ad, and each remote value is its default.
namespace MonetizationServices {

namespace Ads {

using AdsManager::DestroyBanner, AdsManager::HideBanner, AdsManager::RepositionBanner, AdsManager::ShowBanner;
using AdsManager::DestroyMRec, AdsManager::HideMRec, AdsManager::RepositionMRec, AdsManager::ShowMRec;
using AdsManager::ExtendAppOpenTime, AdsManager::ExtendInterstitialTime, AdsManager::ResetInterstitialTime;
using AdsManager::HasInterstitial;

/// Whether `TotalLevelsCompleted` holds the level that the player has just left: a win is counted as it is won, and a
/// defeat never.
enum class LevelLeft { Uncounted, Counted };

/// Shows nothing in the player's first levels (those before `FirstInterAd`, counting the one just left), too soon after
/// another ad, or when none is ready. `onAdClose` runs only if an ad was shown, so the game's flow must not wait for
/// it.
void ShowInterstitial(const std::string& placementName, std::function<void()> onAdClose = {},
                      LevelLeft left = LevelLeft::Uncounted);

bool HasRewarded();

/// `onRewarded` runs on the main thread, some frames later, and only if the reward is earned. It should hold what it
/// needs by `Handle`.
void ShowRewarded(std::function<void()> onRewarded, const std::string& placementName);

}  // namespace Ads

namespace Analytics {

/// Sends the bare name to every event network, and the progression event to `IGameAnalytics`.
void SendProgressionEvent(ProgressionStatus status, std::string_view eventName);

void SendEvent(std::string_view eventName);

/// `parameters` is a JSON object.
void SendEvent(std::string_view eventName, const Json& parameters);

/// Sends the path a, b, c as {"a":{"b":"c"}}, and a alone as {"a":""}, to every event network. An empty path is logged
/// as an error.
void SendAppMetricaEvent(std::string_view eventName, std::span<const std::string> parameters);

}  // namespace Analytics

namespace Dispatcher {

/// Runs the action on the main thread at the next frame. Safe on any thread.
void Add(std::function<void()> action);

}  // namespace Dispatcher

namespace Internet {

bool IsAvaialble();
void ShowPanelIfRequired();

}  // namespace Internet

namespace Remote {

using RemoteConfigManager::AddOrUpdateValue;
using RemoteConfigManager::OnFetchComplete, RemoteConfigManager::OnFetchCompleteWithSuccess;

template <class T>
T GetRemoteValue(std::string_view key) {
    return RemoteConfigManager::GetRemoteValue<T>(key).Value;
}

}  // namespace Remote

namespace SDK {

PolicyAcceptedEvent& OnPolicyAccepted();

/// Starts the package; to be called once in a run.
void Initialize();
void VisitPrivacyPolicy();

}  // namespace SDK
}  // namespace MonetizationServices

}  // namespace vantor
