/*
 * Runs the interstitial, rewarded and app-open formats, each on its own AdmobAdHolder. A unit's
 * load passes its listener to the holder, which attaches it once the ad has arrived; showing then
 * goes through the same holder. Closing a rewarded or app-open ad loads the next one. The app-open
 * unit also tracks whether it is loading or on screen, and refuses to load in either state.
 */
#include "monetization/ads/admob/AdmobFullScreenUnits.h"

#include "engine/core/AppState.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/support/Message.h"
#include "monetization/support/MonetizationConstants.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

void AdmobAdHolder::Load(AdKind kind, const std::string& adUnitId, AdListener listener,
                         std::function<void(bool)> onAnswer) {
    // The old ad goes at once, so CanShow is false until the new one arrives, even if the old one
    // was still ready.
    Destroy();
    // Copies the listener and onAnswer, which must live until the SDK answers. The holder itself
    // is captured by pointer and has to outlive the load.
    const auto receive = [=, this](const std::shared_ptr<IFullScreenAd>& ad, const ServiceError& error) {
        const bool loaded = ad && !error;
        if (loaded) {
            _ad = ad;
            // Attached before onAnswer runs, so the ad's events are already wired when the unit
            // hears of it.
            _ad->Listen(listener);
        }
        if (onAnswer) onAnswer(loaded);
    };
    Service<IMobileAds>().Load(kind, adUnitId, MonetizationConstants::CreateAdRequest(),
                               SdkCallback::OnMainThread(receive));
}

void AdmobAdHolder::Show(std::function<void()> onReward) {
    // Without an ad nothing happens and onReward is dropped, so ask CanShow first.
    if (_ad) _ad->Show(std::move(onReward));
}

void AdmobInterstitial::Initialize(const std::string& id) {
    adUnitId = id;
    LoadInterstitial();
}

void AdmobInterstitial::LoadInterstitial() {
    if (IsAdUnitEmpty()) return;
    // The placement is looked up when the ad is paid, because it is set at show time, after this
    // load.
    interstitialAd.Load(AdKind::Interstitial, adUnitId,
                        {.closed = SdkCallback::OnMainThread([this] { OnClosed(); }),
                         .paid = AdmobPaidHandler(AdType(), adUnitId, [this] { return PlacementName(); })});
}

void AdmobInterstitial::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
    SetPlacementName(placement);
    onAdClosed = std::move(onClosed);
    interstitialAd.Show();
}

bool AdmobInterstitial::HasInterstitial(bool doRequest) {
    return ReadyOrLoad(interstitialAd.CanShow(), doRequest, [this] { LoadInterstitial(); });
}

void AdmobRewarded::Initialize(const std::string& id) {
    adUnitId = id;
    LoadRewarded();
}

void AdmobRewarded::LoadRewarded() {
    if (IsAdUnitEmpty()) return;
    // The next ad is requested on closing, whether or not the reward was earned; the reward
    // travels separately, through the callback given to Show.
    rewardedAd.Load(AdKind::Rewarded, adUnitId,
                    {.closed = SdkCallback::OnMainThread([this] { LoadRewarded(); }),
                     .paid = AdmobPaidHandler(AdType(), adUnitId, [this] { return PlacementName(); })});
}

void AdmobRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    SetPlacementName(placement);
    onRewardComplete = std::move(onRewardedCallback);
    rewardedAd.Show(SdkCallback::OnMainThread([this] { OnRewardEarned(); }));
}

bool AdmobRewarded::HasRewarded(bool doRequest) {
    return ReadyOrLoad(rewardedAd.CanShow(), doRequest, [this] { LoadRewarded(); });
}

void AdmobAppOpen::Initialize(const std::string& id) {
    adUnitId = id;
    LoadAppOpen();
}

void AdmobAppOpen::LoadAppOpen() {
    // Without this check, the holder's Load would drop an ad that is on screen or start a second
    // request beside a running one.
    if (!IsIdle()) return;
    // Set before the request, so that the answer, however soon it comes, finds the flag set and
    // clears it.
    isLoadingAd = true;
    // The listener's `failed` concerns a loaded ad, as it is attached after loading; a failed load
    // arrives through AppOpenResponse. `opened` runs in place, so the visible flag does not wait
    // for the main thread.
    appOpenAd.Load(AdKind::AppOpen, adUnitId,
                   {.failed = SdkCallback::OnMainThread([this] { Destroy(); }),
                    .opened = SdkCallback::InPlace([this] { isAppOpenVisible = true; }),
                    .closed = SdkCallback::OnMainThread([this] { OnClosed(); }),
                    .paid = AdmobPaidHandler(AdType(), adUnitId, [this] { return PlacementName(); })},
                   [this](bool loaded) { AppOpenResponse(loaded); });
}

void AdmobAppOpen::ShowAppOpen(const std::string& placement) {
    Message::Log(Tag::Admob, "Appopen Showed: " + placement);
    SetPlacementName(placement);
    // OnClosed brings the banners back.
    AdsManager::HideAllBanners();
    appOpenAd.Show();
}

bool AdmobAppOpen::HasAppOpen(bool doRequest) {
    // While an ad loads or is on screen the answer is false, and no request is made even if
    // doRequest is true.
    return IsIdle() && ReadyOrLoad(appOpenAd.CanShow(), doRequest, [this] { LoadAppOpen(); });
}

void AdmobAppOpen::AppOpenResponse(bool loaded) {
    // Cleared for both outcomes; left set, it would keep IsIdle false and block further loads.
    isLoadingAd = false;
    if (loaded) {
        OnLoaded();
    } else {
        Destroy();
    }
}

void AdmobAppOpen::OnClosed() {
    Message::Log(Tag::Admob, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Must precede LoadAppOpen: it clears isAppOpenVisible, without which IsIdle would refuse the
    // load.
    Destroy();
    LoadAppOpen();
}

void AdmobAppOpen::Destroy() {
    isAppOpenVisible = false;
    appOpenAd.Destroy();
}

}  // namespace vantor
