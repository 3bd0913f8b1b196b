/*
 * Decides whether an ad may be shown now and which network shows it. Initialize loads the
 * configuration and queues SetUp, which builds the networks, arms app-open ads and starts the
 * SDKs. From then on a show request passes its gates, such as a remote switch, consent, the
 * connection or a timer, before FindReady picks a unit in order of priority. What the functions
 * share lives in one AdsState; its two timers hold the moment at which a pause ends, and showing
 * one kind of ad can push on the timer of another.
 */
#include "monetization/ads/AdsManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/ads/AdNetworks.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/internet/InternetPanelManager.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/DelayedActionManager.h"
#include "monetization/support/MobileToast.h"
#include "monetization/support/MonetizationConfigurationsPath.h"
#include "monetization/support/MonetizationConstants.h"

namespace vantor {

namespace {

constexpr float SET_UP_DELAY = 2;             // seconds
// Bounds only the figure in the log, not the wait itself.
constexpr double LONGEST_LOGGED_WAIT = 1000;  // seconds

struct AdsState {
    AdNetworks adNetworks;
    bool IsInitialized = false;
    bool TestAds = false;
    bool BannerStatus = false;
    bool MRecStatus = false;
    // What HideAllBanners found, kept for ResumeAllBanners.
    bool BannerWasActive = false;
    bool MRecWasActive = false;
    bool flag = false;                      // the first interstitial of the run has been reported
    double InterstitialTimer = 0;           // on the device's clock
    float NextAppOpenDelay = 10;            // game seconds
    // Initialised from the field above, which must therefore be declared first. It keeps
    // ShowAppOpen from showing anything until game time has passed 10.
    float AppOpenTimer = NextAppOpenDelay;  // in game time
};

AdsState& State() {
    return AppState<AdsState>();
}

AdNetworks& Networks() {
    return State().adNetworks;
}

bool IsAllowed(bool remoteSwitch, std::string_view warning) {
    if (!remoteSwitch) Message::LogWarning(Tag::SDK, warning);
    return remoteSwitch;
}

bool IsAppOpenAllowed() {
    return IsAllowed(RemoteConfigManager::Configuration().showAppOpen,
                     "Cannot show appopen ad because remote config disabled it!");
}

// The pause is counted from the moment the ad's callback fires, not from the show request, so a
// long ad does not use it up. An empty callback is allowed, and the timer is still extended.
std::function<void()> ThenExtendInterstitialTime(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        if (callback) callback();
        AdsManager::ExtendInterstitialTime();
    };
}

/// Shows the first view that has an ad, in place of those of the other networks.
template <class Unit>
void ShowOneView(bool (Unit::*hasAd)(), void (Unit::*show)(), void (Unit::*hide)()) {
    // Asking a view that has no ad makes it start loading, so a network of higher priority that
    // was passed over may be ready next time. If none is ready, the views are left as they are.
    Unit* const chosen = Networks().FindReady(hasAd).unit;
    if (!chosen) return;
    Networks().ForEachStarted<Unit>([&](Unit& unit) {
        if (&unit != chosen) (unit.*hide)();
    });
    (chosen->*show)();
}

template <class Unit>
void WithdrawViews(bool& status, std::string_view warning, void (Unit::*withdraw)()) {
    // Cleared before the views are withdrawn, because a view that finishes loading consults this
    // status to decide whether to show itself.
    status = false;
    Message::LogWarning(Tag::SDK, warning);
    Networks().ForEachStarted<Unit>(withdraw);
}

void SetUp(const AdUnitsConfiguration& configuration) {
    State().flag = false;
    State().TestAds = configuration.TestAds;
    Networks().Build(configuration);
    // Arming needs the units that Build makes, and comes before the controllers start so that the
    // first app-open ad to load finds its unit already armed.
    AdsManager::ShowAppOpenOnLoad(configuration.ShowAppopenOnLoad);
    for (const auto& controller : Networks().All()) controller->Initialize();
    // The first interstitial has to wait out the pause too.
    AdsManager::ExtendInterstitialTime();
}

}  // namespace

void AdsManager::Initialize() {
    if (State().IsInitialized) return Message::LogWarning(Tag::SDK, "Ads already initialized.");
    // Set before the delay, so that a second call within those two seconds is refused and SetUp is
    // not queued twice.
    State().IsInitialized = true;
    // The queued action keeps this pointer, so the asset must stay loaded until SetUp has run.
    const auto* configuration = &Resources::Load<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits);
    DelayedActionManager::Add([configuration] { SetUp(*configuration); }, SET_UP_DELAY, "Initializing Ads");
}

bool AdsManager::IsInitialized() {
    return State().IsInitialized;
}

bool AdsManager::TestAds() {
    return State().TestAds;
}

void AdsManager::Dispose() {
    State().IsInitialized = false;
}

bool AdsManager::BannerStatus() {
    return State().BannerStatus;
}

bool AdsManager::MRecStatus() {
    return State().MRecStatus;
}

void AdsManager::ShowBanner() {
    // Checked before the status is set: a refused banner does not count as wanted, and will not
    // appear when it loads later.
    if (!IsAllowed(RemoteConfigManager::Configuration().showBanner,
                   "Cannot show banner ad because remote config disabled it!")) {
        return;
    }
    State().BannerStatus = true;
    Message::Log(Tag::SDK, fmt::format("BannerStatus = {0}", Format::Bool(State().BannerStatus)));
    ShowOneView(&BannerAdUnit::HasBanner, &BannerAdUnit::ShowBanner, &BannerAdUnit::HideBanner);
}

void AdsManager::HideBanner() {
    WithdrawViews(State().BannerStatus, "HideBanner, Status = false", &BannerAdUnit::HideBanner);
}

void AdsManager::DestroyBanner() {
    WithdrawViews(State().BannerStatus, "DestroyBanner, Status = false", &BannerAdUnit::DestroyBanner);
}

void AdsManager::RepositionBanner(BannerPosition newPosition) {
    for (const auto& controller : Networks().All()) {
        // Units without an id are skipped, so a call made before the networks are ready moves
        // nothing.
        if (auto* unit = controller->GetAdType<BannerAdUnit>()) unit->RepositionBanner(newPosition);
    }
}

void AdsManager::ShowMRec() {
    State().MRecStatus = true;
    Message::Log(Tag::SDK, fmt::format("MRecStatus = {0}", Format::Bool(State().MRecStatus)));
    ShowOneView(&MRecAdUnit::HasMRec, &MRecAdUnit::ShowMRec, &MRecAdUnit::HideMRec);
}

void AdsManager::HideMRec() {
    WithdrawViews(State().MRecStatus, "MRecStatus, Status = false", &MRecAdUnit::HideMRec);
}

void AdsManager::DestroyMRec() {
    WithdrawViews(State().MRecStatus, "DestroyMRec, Status = false", &MRecAdUnit::DestroyMRec);
}

void AdsManager::RepositionMRec(MRecPosition newPosition) {
    for (const auto& controller : Networks().All()) {
        if (auto* unit = controller->GetAdType<MRecAdUnit>()) unit->RepositionMRec(newPosition);
    }
}

void AdsManager::HideAllBanners() {
    // Both flags are recorded first, since hiding a view clears the status that is read here.
    State().BannerWasActive = BannerStatus();
    State().MRecWasActive = MRecStatus();
    if (BannerStatus()) HideBanner();
    if (MRecStatus()) HideMRec();
}

void AdsManager::ResumeAllBanners() {
    // Goes through the normal request, so the remote switch is checked and the network chosen
    // afresh.
    if (State().BannerWasActive) ShowBanner();
    if (State().MRecWasActive) ShowMRec();
}

bool AdsManager::ReadyForNextInterstitial() {
    // With the timer at 130 and the clock at 100, 30 seconds are left and the answer is no. At
    // exactly 130 it is still no; at 131 the difference is -1, the answer is yes and the log shows
    // zero.
    const double left = State().InterstitialTimer - Service<IClock>().Seconds();
    const bool ready = left < 0;
    Message::Log(Tag::SDK, fmt::format("ReadyForNextInterstitial : {0}, TimeLeft : {1}", Format::Bool(ready),
                                       Format::Fixed(std::clamp(left, 0.0, LONGEST_LOGGED_WAIT), 2)));
    return ready;
}

void AdsManager::ExtendInterstitialTime() {
    State().InterstitialTimer =
        Service<IClock>().Seconds() + RemoteConfigManager::Configuration().NextInterstitialDelay;
}

void AdsManager::ResetInterstitialTime() {
    // Puts the end of the pause in the past for any clock reading above zero.
    State().InterstitialTimer = 0;
}

bool AdsManager::HasInterstitial() {
    // Passing false keeps this a pure question: no load is started. The networks are not asked at
    // all while the pause lasts.
    return ReadyForNextInterstitial() && Networks().FindReady(&IntersitialAdUnit::HasInterstitial, false).unit;
}

void AdsManager::ShowInterstitial(const std::string& placementName, std::function<void()> onAdClosed) {
    if (!IsAllowed(RemoteConfigManager::Configuration().showInter,
                   "Cannot show interstitial ad because remote config disabled it!")) {
        return;
    }
    if (!ReadyForNextInterstitial()) return;
    // Passing true makes units that are asked and have no ad start loading, even though this
    // request may go to a later network or to none.
    const auto [unit, networkIndex] = Networks().FindReady(&IntersitialAdUnit::HasInterstitial, true);
    if (!unit) return;

    // The exchange sets the flag and returns its old value, so the event goes out once per SetUp.
    // The index is 0 for the AppLovin controller and 1 for AdMob.
    if (!std::exchange(State().flag, true)) {
        AnalyticsManager::SendEvent("Extras", "FirstInterstitialNetworkIndex", std::to_string(networkIndex));
    }
    // Keeps an app-open ad from following directly when the player comes back from this one.
    ExtendAppOpenTime();
    unit->ShowInterstitial(placementName, ThenExtendInterstitialTime(std::move(onAdClosed)));
    AnalyticsManager::SendEvent("inter_" + placementName);
}

bool AdsManager::HasRewardedAd() {
    return Networks().FindReady(&RewardedAdUnit::HasRewarded, false).unit != nullptr;
}

void AdsManager::ShowRewarded(const std::string& placementName, std::function<void()> UserReward) {
    if (!InternetPanelManager::InternetAvailable()) return MobileToast::Show("Sorry, No Internet Connection!", true);
    RewardedAdUnit* const unit = Networks().FindReady(&RewardedAdUnit::HasRewarded, true).unit;
    if (!unit) return MobileToast::Show("Video Ad not Available!", false);

    // The wrapped callback runs only when the reward is earned, so a rewarded ad that is abandoned
    // does not delay the next interstitial.
    if (RemoteConfigManager::Configuration().DelayInterstitialOnRewardedAd) {
        UserReward = ThenExtendInterstitialTime(std::move(UserReward));
    }
    ExtendAppOpenTime();
    unit->ShowRewarded(placementName, std::move(UserReward));
    AnalyticsManager::SendEvent("rv_" + placementName);
}

void AdsManager::ShowAppOpenOnLoad(bool value) {
    using MonetizationPreferences::HasUserConsent_UMP, MonetizationPreferences::SessionCount;
    if (MonetizationConstants::InEditor) return;
    // Only arming is conditional; disarming passes straight through, as AppOpenAdUnit::OnLoaded
    // relies on. The remote switch comes last, so its warning is logged only if consent and
    // session count would have allowed arming.
    if (value && !(HasUserConsent_UMP.Get() && SessionCount.Get() != 1 && IsAppOpenAllowed())) return;

    Message::Log(Tag::SDK, fmt::format("ShowAppOpenOnLoad : {0}", Format::Bool(value)));
    for (const auto& controller : Networks().All()) {
        // Looks up units with or without an id, because SetUp calls this before any id has been
        // given out.
        if (auto* unit = controller->GetAdType2<AppOpenAdUnit>()) unit->ShowAppopenOnLoad(value);
    }
}

void AdsManager::ExtendAppOpenTime() {
    State().AppOpenTimer = Time::Now() + State().NextAppOpenDelay;
}

void AdsManager::ShowAppOpen() {
    if (!IsAppOpenAllowed()) return;
    if (!MonetizationPreferences::HasUserConsent_UMP.Get()) {
        return Message::LogWarning(Tag::SDK, "Cannot show appopen ad because user consent is not received!");
    }

    // With the timer at 45 and game time at 40, 5 seconds are left and nothing is shown; the
    // request is dropped, not kept for later.
    const float left = State().AppOpenTimer - Time::Now();
    const bool ready = left < 0;
    Message::Log(Tag::SDK,
                 fmt::format("AppOpen Left: {0}s, isReady: {1}",
                             Format::Fixed(std::clamp(left, 0.0f, State().NextAppOpenDelay), 2), Format::Bool(ready)));
    if (!ready) return;

    if (AppOpenAdUnit* unit = Networks().FindReady(&AppOpenAdUnit::HasAppOpen, true).unit) {
        unit->ShowAppOpen("on_app_pause");
        // Extended only after a show, so a request that finds no ad can be repeated at once.
        ExtendAppOpenTime();
    }
}

}  // namespace vantor
