#pragma once

#include <functional>
#include <string>

#include "monetization/ads/AdPositions.h"

namespace vantor {

/// Serves each request for an ad from the first network that has one ready, the mediation SDK before the mobile-ads
/// SDK, and keeps ads apart in time. A refused request is logged and has no other effect. Main thread only.
namespace AdsManager {

/// Has the networks started two seconds from now. Until they are ready, no ad is.
void Initialize();
bool IsInitialized();
bool TestAds();

/// Allows another `Initialize`; the networks stay.
void Dispose();

/// Whether the game wants the view on screen. A view that loads later shows itself if so.
bool BannerStatus();
bool MRecStatus();

void ShowBanner();
void HideBanner();
void DestroyBanner();
void RepositionBanner(BannerPosition newPosition);

void ShowMRec();
void HideMRec();
void DestroyMRec();
void RepositionMRec(MRecPosition newPosition);

/// Hides both views, and brings back those that were wanted.
void HideAllBanners();
void ResumeAllBanners();

/// Whether the pause after the last interstitial is over. It runs on the device's clock.
bool ReadyForNextInterstitial();
void ExtendInterstitialTime();
void ResetInterstitialTime();

bool HasInterstitial();

/// `onAdClosed` runs only if an ad is shown.
void ShowInterstitial(const std::string& placementName, std::function<void()> onAdClosed);

bool HasRewardedAd();

/// `UserReward` runs only if the reward is earned. Offline or without an ad, the user is told in a toast.
void ShowRewarded(const std::string& placementName, std::function<void()> UserReward);

/// Arms or disarms the showing of the first app-open ad that loads. It is never armed in the app's first run.
void ShowAppOpenOnLoad(bool value);

/// Holds app-open ads off for ten seconds of game time.
void ExtendAppOpenTime();

/// For a return to the foreground.
void ShowAppOpen();

}  // namespace AdsManager

}  // namespace vantor
