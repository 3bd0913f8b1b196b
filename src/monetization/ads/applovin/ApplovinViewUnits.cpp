/*
 * Keeps a banner or an MRec in the mediation SDK, which addresses the view by its ad unit id.
 * Create subscribes and makes the view once; from then on it is loaded, shown, hidden and moved,
 * but not removed. OnLoaded and OnLoadFailed keep the loading and ad flags, switch auto-refresh,
 * and go through the role to decide what is shown. After a failure, a delayed action asks the role
 * again.
 */
#include "monetization/ads/applovin/ApplovinViewUnits.h"

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "monetization/ads/applovin/ApplovinRevenue.h"
#include "monetization/support/DelayedActionManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr float RETRY_DELAY = 3;  // seconds
constexpr int SIMPLE_BANNER_WIDTH = 320;

}  // namespace

void ApplovinView::Create(const std::string& adUnitId, AdAnchor anchor) {
    _adUnitId = adUnitId;
    // Subscribed before the view exists, so that its first answer is not missed.
    ListenEvents();
    Service<IMediation>().CreateView(_role.kind, _adUnitId, anchor);
    // Counts the new view as loading, so HasAd does not ask for a second load before the first
    // answer.
    isLoading = true;
}

void ApplovinView::ListenEvents() {
    MediatedAdEvents& events = Service<IMediation>().Events(_role.kind);
    events.Loaded.Subscribe(SdkCallback::OnMainThread([this] { OnLoaded(); }));
    events.LoadFailed.Subscribe(
        SdkCallback::OnMainThread([this](const std::string&, const std::string& message) { OnLoadFailed(message); }));
    // The handler may run much later, so it builds the placement text at the time of the event.
    events.RevenuePaid.Subscribe(ApplovinPaidHandler(_role.format, [this] { return std::string(_names.placement); }));
    events.Clicked.Subscribe(SdkCallback::OnMainThread(AdsManager::ExtendAppOpenTime));
}

void ApplovinView::SetAutoRefreshStatus(AutoRefresh value) {
    // Passes on changes and drops repeats. After Enabled a second Enabled stops here, while
    // Disabled and then Enabled both reach the SDK. NotSet lets the first call through.
    if (refreshStatus != AutoRefresh::NotSet && refreshStatus == value) return;
    refreshStatus = value;
    Message::LogWarning(Tag::Applovin, Line(fmt::format("REFRESH : {}", NameOf(value))));
    Service<IMediation>().SetViewAutoRefresh(_adUnitId, value == AutoRefresh::Enabled);
}

void ApplovinView::Load() {
    if (isLoading) return Message::LogWarning(Tag::Applovin, Line("IS ALREADY LOADING"));
    isLoading = true;
    Message::LogWarning(Tag::Applovin, Line("IS LOADING"));
    Service<IMediation>().LoadView(_adUnitId);
}

bool ApplovinView::HasAd() {
    // Starts a load but does not wait for it; the answer arrives in OnLoaded, so the caller has to
    // ask again.
    if (!hasBanner) Load();
    return hasBanner;
}

void ApplovinView::Show() {
    Message::Log(Tag::Applovin, Line("IS SHOWING"));
    _isBannerActive = true;
    Service<IMediation>().SetViewVisible(_adUnitId, true);
}

void ApplovinView::Hide() {
    Message::Log(Tag::Applovin, Line("IS HIDDEN"));
    _isBannerActive = false;
    Service<IMediation>().SetViewVisible(_adUnitId, false);
}

// The SDK's view and hasBanner are both kept, so Show can bring the same banner back without a new
// load.
void ApplovinView::Destroy() {
    Message::Log(Tag::Applovin, Line("IS DESTROYED"));
    Hide();
}

void ApplovinView::MoveTo(AdAnchor anchor) {
    Service<IMediation>().SetViewPosition(_adUnitId, anchor);
}

void ApplovinView::OnLoaded() {
    isLoading = false;
    hasBanner = true;
    Message::Log(Tag::Applovin, Line("IS LOADED"));
    // Has an effect after a failure, which had switched refresh off; otherwise it is a repeat and
    // is dropped.
    SetAutoRefreshStatus(AutoRefresh::Enabled);
    // The view may have been hidden while loading, so the role is asked before anything appears.
    if (_role.isWanted()) {
        _role.showBest();
    } else {
        Hide();
    }
}

void ApplovinView::OnLoadFailed(const std::string& message) {
    // Clearing both flags lets the next HasAd start a new load.
    isLoading = hasBanner = false;
    SetAutoRefreshStatus(AutoRefresh::Disabled);
    Hide();
    Message::LogError(Tag::Applovin, Line("FAILED TO LOAD : " + message));

    // Holds a copy of the role instead of `this`. Whether the banner is wanted is asked when the 3
    // seconds are over, so one called off in the meantime stays away. The action starts no load
    // itself but leaves that to showBest.
    const auto retry = [role = _role] {
        if (role.isWanted()) role.showBest();
    };
    DelayedActionManager::Add(retry, RETRY_DELAY, std::string(_names.retryAction));
}

std::string ApplovinView::Line(std::string_view what) const {
    return fmt::format("{} {}", _names.inLog, what);
}

void ApplovinBanner::Initialize(const std::string& id) {
    adUnitId = id;
    CreateBanner();
}

void ApplovinBanner::CreateBanner() {
    // Comes first, because the width and the parameter below are set on the view it makes.
    _view.Create(adUnitId, ToAnchor(bannerInfo.BannerPosition));
    // The simple size gets a fixed width of 320; any other size is treated as adaptive.
    if (bannerInfo.bannerSize == BannerSize::Simple_320x50) {
        Service<IMediation>().SetViewWidth(adUnitId, SIMPLE_BANNER_WIDTH);
    } else {
        Service<IMediation>().SetViewParameter(adUnitId, "adaptive_banner", "true");
    }
    SetBannerAutoRefreshStatus(ApplovinView::AutoRefresh::Enabled);
    Message::Log(Tag::Applovin, fmt::format("BANNER IS CREATED & LOADING, SIZE : {0}, Position : {1}",
                                            NameOf(bannerInfo.bannerSize), NameOf(bannerInfo.BannerPosition)));
}

void ApplovinBanner::RepositionBanner(BannerPosition newPosition) {
    // Keeps bannerInfo in step with the view on screen, as CreateBanner reads its position from
    // there.
    bannerInfo.BannerPosition = newPosition;
    _view.MoveTo(ToAnchor(newPosition));
}

void ApplovinMRec::Initialize(const std::string& id) {
    adUnitId = id;
    CreateMRec();
}

void ApplovinMRec::CreateMRec() {
    _view.Create(adUnitId, ToAnchor(bannerInfo.MrecPosition));
    SetMRecAutoRefreshStatus(ApplovinView::AutoRefresh::Enabled);
    Message::Log(Tag::Applovin, "MRec IS CREATED & LOADING");
}

void ApplovinMRec::RepositionMRec(MRecPosition newPosition) {
    bannerInfo.MrecPosition = newPosition;
    // The MRec position has its own conversion to an anchor, so no cast to a banner position is
    // needed.
    _view.MoveTo(ToAnchor(newPosition));
}

}  // namespace vantor
