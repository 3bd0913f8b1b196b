/*
 * Runs the interstitial, rewarded and app-open formats of the mediation SDK. The shared template
 * subscribes to the events of its format, starts the first load, and asks the SDK itself whether
 * an ad is ready. Each unit supplies ListenEvents and with it its own answer to a failed load:
 * growing delays, one retry, or none. Most handlers hop to the main thread, so the retry state is
 * touched there.
 */
#include "monetization/ads/applovin/ApplovinFullScreenUnits.h"

#include <algorithm>
#include <utility>

#include "engine/core/AppState.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/applovin/ApplovinRevenue.h"
#include "monetization/support/DelayedActionManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr int LONGEST_BACK_OFF_EXPONENT = 6;
constexpr float REWARDED_RETRY_DELAY = 2;  // seconds

}  // namespace

// Call it once per unit, as each call subscribes the handlers again. An empty id leaves the unit
// without events or loads.
template <class Base, AdKind KIND>
void ApplovinFullScreenUnit<Base, KIND>::Initialize(const std::string& id) {
    // `this->` is needed because Base is a template parameter, and a plain name would not be
    // looked up in it.
    this->adUnitId = id;
    if (id.empty()) return;

    MediatedAdEvents& events = Service<IMediation>().Events(KIND);
    events.RevenuePaid.Subscribe(ApplovinPaidHandler(this->AdType(), [this] { return this->PlacementName(); }));
    // Before Load, so that the first answer already has its listeners.
    ListenEvents(events);
    Load();
}

template <class Base, AdKind KIND>
void ApplovinFullScreenUnit<Base, KIND>::Load() {
    if (!this->IsAdUnitEmpty()) Service<IMediation>().LoadFullScreen(KIND, this->adUnitId);
}

// Keeps no state of its own; the SDK is asked each time.
template <class Base, AdKind KIND>
bool ApplovinFullScreenUnit<Base, KIND>::IsReady() const {
    return !this->IsAdUnitEmpty() && Service<IMediation>().IsReady(this->adUnitId);
}

template <class Base, AdKind KIND>
void ApplovinFullScreenUnit<Base, KIND>::Show(const std::string& placement) {
    this->SetPlacementName(placement);
    Service<IMediation>().ShowFullScreen(KIND, this->adUnitId, placement);
}

// The template's bodies are in this source file, so each format must be instantiated here and
// declared extern in the header. A new format without its line here would fail to link.
template class ApplovinFullScreenUnit<IntersitialAdUnit, AdKind::Interstitial>;
template class ApplovinFullScreenUnit<RewardedAdUnit, AdKind::Rewarded>;
template class ApplovinFullScreenUnit<AppOpenAdUnit, AdKind::AppOpen>;

void ApplovinInterstitial::ListenEvents(MediatedAdEvents& events) {
    // A success ends the run of failures, so the next one starts again from the shortest delay.
    events.Loaded.Subscribe(SdkCallback::OnMainThread([this] { retryAttempt = 0; }));
    events.LoadFailed.Subscribe(SdkCallback::OnMainThread([this] { OnLoadFailed(); }));
    events.Hidden.Subscribe(SdkCallback::OnMainThread([this] { OnClosed(); }));
}

void ApplovinInterstitial::LoadInterstitial() {
    Load();
}

void ApplovinInterstitial::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
    // Stored before the ad is shown, so that OnClosed finds it.
    onAdClosed = std::move(onClosed);
    Show(placement);
}

bool ApplovinInterstitial::HasInterstitial(bool doRequest) {
    return ReadyOrLoad(IsReady(), doRequest, [this] { Load(); });
}

void ApplovinInterstitial::OnLoadFailed() {
    // The third failure in a row makes this 3, and 1 << 3 gives 8 seconds. Capping the exponent at
    // 6 holds the delay at 64 and keeps the shift small.
    retryAttempt = std::min(retryAttempt + 1, LONGEST_BACK_OFF_EXPONENT);
    DelayedActionManager::Add(SdkCallback::InPlace([this] { Load(); }), static_cast<float>(1 << retryAttempt));
}

void ApplovinRewarded::ListenEvents(MediatedAdEvents& events) {
    // Loads the next ad on closing, with or without a reward.
    events.Hidden.Subscribe(SdkCallback::OnMainThread([this] { Load(); }));
    events.LoadFailed.Subscribe(SdkCallback::OnMainThread([this] { OnLoadFailed(); }));
    events.RewardReceived.Subscribe(SdkCallback::OnMainThread([this] { OnRewardEarned(); }));
}

void ApplovinRewarded::LoadRewarded() {
    Load();
}

void ApplovinRewarded::ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) {
    onRewardComplete = std::move(onRewardedCallback);
    Show(placement);
}

bool ApplovinRewarded::HasRewarded(bool doRequest) {
    const bool ready = IsReady();
    // Finding an ad ready re-arms the single retry that OnLoadFailed uses up.
    if (ready) requestAdOnFail = true;
    return ReadyOrLoad(ready, doRequest, [this] { Load(); });
}

void ApplovinRewarded::OnLoadFailed() {
    // Reads and disarms in one step. The first failure passes and loads again after 2 seconds; if
    // that fails too, this returns and the retries end.
    if (!std::exchange(requestAdOnFail, false)) return;
    DelayedActionManager::Add(SdkCallback::InPlace([this] { Load(); }), REWARDED_RETRY_DELAY);
}

void ApplovinAppopen::ListenEvents(MediatedAdEvents& events) {
    events.Loaded.Subscribe(SdkCallback::OnMainThread([this] { OnLoaded(); }));
    events.Hidden.Subscribe(SdkCallback::OnMainThread([this] { OnHidden(); }));
    // Runs in place, so the flag that blocks loading is set without waiting for the main thread.
    events.Displayed.Subscribe(SdkCallback::InPlace([this] { isAppOpenVisible = true; }));
}

void ApplovinAppopen::LoadAppOpen() {
    if (!isAppOpenVisible) Load();
}

void ApplovinAppopen::ShowAppOpen(const std::string& placement) {
    // OnHidden brings the banners back.
    AdsManager::HideAllBanners();
    Show(placement);
    Message::Log(Tag::Applovin, "Appopen Showed: " + placement);
}

bool ApplovinAppopen::HasAppOpen(bool doRequest) {
    // While an ad is on screen, the short circuit skips ReadyOrLoad, so no request is made either.
    return !isAppOpenVisible && ReadyOrLoad(IsReady(), doRequest, [this] { LoadAppOpen(); });
}

void ApplovinAppopen::OnHidden() {
    Message::Log(Tag::Applovin, "Appopen Closed");
    AdsManager::ResumeAllBanners();
    // Must be cleared before LoadAppOpen, which does nothing while it is set.
    isAppOpenVisible = false;
    LoadAppOpen();
}

}  // namespace vantor
