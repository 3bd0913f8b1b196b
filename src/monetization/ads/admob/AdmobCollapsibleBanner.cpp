/*
 * Gives one collapsible banner a single load per run and then hands its place to the usual banner.
 * HasBanner starts the load, and the SDK's answers come back on the main thread, where they keep,
 * hide or drop the view. Two flags steer this: bannerStatus says whether the banner is still
 * wanted when an answer arrives, and bannerFlag says that the load has been spent. A load, a
 * failure and a collapse each move the priority to last.
 */
#include "monetization/ads/admob/AdmobCollapsibleBanner.h"

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/DelayedActionManager.h"
#include "monetization/support/MonetizationConstants.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr float HIDE_DELAY = 3;  // seconds

}  // namespace

void AdmobCollapsibleBanner::Initialize(const std::string& id) {
    const bool wanted =
        MonetizationPreferences::SessionCount.Get() > 1 && RemoteConfigManager::Configuration().UseAdmobCollapsible;
    // An unwanted banner ranks 3 from the start and is left without an id.
    bannerPriority = wanted ? FIRST_PRIORITY : LAST_PRIORITY;
    if (!wanted) return;
    adUnitId = id;
    Message::Log(Tag::Admob, "CollapsibleBanner is initialized");
}

bool AdmobCollapsibleBanner::HasBanner() {
    if (IsAdUnitEmpty() || bannerFlag) return false;
    // Set before the load starts, because OnLoaded destroys a banner that nobody wants by then.
    bannerStatus = true;
    if (bannerView && isLoaded) return true;
    LoadBanner();
    return false;
}

void AdmobCollapsibleBanner::LoadBanner() {
    // Asked at the time of each paid event, so revenue paid after the collapse counts as
    // "non_collapsible".
    const auto placement = [this] { return isCollapsible ? "collapsible" : "non_collapsible"; };
    bannerView = Service<IMobileAds>().CreateView(adUnitId, AdSize::Standard, ToAnchor(bannerInfo.BannerPosition),
                                                  {.loaded = SdkCallback::OnMainThread([this] { OnLoaded(); }),
                                                   .failed = SdkCallback::OnMainThread([this] { OnLoadFailed(); }),
                                                   .closed = SdkCallback::OnMainThread([this] { OnCollapsed(); }),
                                                   .clicked = SdkCallback::OnMainThread(AdsManager::ExtendAppOpenTime),
                                                   .paid = AdmobPaidHandler(AdType(), adUnitId, placement)});

    AdRequest request = MonetizationConstants::CreateAdRequest();
    // A position whose name does not start with "Top" counts as bottom.
    request.extras.emplace("collapsible", NameOf(bannerInfo.BannerPosition).starts_with("Top") ? "top" : "bottom");
    bannerView->Load(request);
    bannerFlag = true;
}

void AdmobCollapsibleBanner::ShowBanner() {
    bannerStatus = true;
    if (bannerView) bannerView->SetVisible(true);
    Message::Log(Tag::Admob, "CollapsibleBanner is showing");
}

void AdmobCollapsibleBanner::HideBanner() {
    bannerStatus = false;
    if (bannerView) bannerView->SetVisible(false);
    Message::Log(Tag::Admob, "CollapsibleBanner is hidden");
}

// Leaves bannerFlag set, so HasBanner does not load again after this.
void AdmobCollapsibleBanner::DestroyBanner() {
    bannerStatus = isLoaded = false;
    bannerView.reset();
    Message::Log(Tag::Admob, "CollapsibleBanner is destroyed");
}

void AdmobCollapsibleBanner::OnLoaded() {
    isLoaded = true;
    bannerPriority = LAST_PRIORITY;
    Message::Log(Tag::Admob, "CollapsibleBanner loaded");
    // HideBanner may have been called while the load ran. The fresh ad is then dropped, and the
    // run's one load is used up.
    if (!bannerStatus || !bannerView) return DestroyBanner();

    isCollapsible = bannerView->IsCollapsible();
    // OnCollapsed schedules nothing for a banner that did not open large, so the hand-over has to
    // start here.
    if (IsTopPriority && !isCollapsible) HideSoon();
}

void AdmobCollapsibleBanner::OnLoadFailed() {
    Message::LogError(Tag::Admob, "CollapsibleBanner failed to load.");
    bannerPriority = LAST_PRIORITY;
    // Must come before DestroyBanner, which clears bannerStatus.
    if (bannerStatus) AdsManager::ShowBanner();
    DestroyBanner();
}

void AdmobCollapsibleBanner::OnCollapsed() {
    bannerPriority = LAST_PRIORITY;
    // Reads and clears the flag in one step, so a second close event does not schedule a second
    // hand-over.
    if (isCollapsible.exchange(false)) HideSoon();
}

void AdmobCollapsibleBanner::HideSoon() {
    const auto makeWay = [this] {
        // Checked when the 3 seconds are over, not when they start: a banner hidden in the
        // meantime does not bring up the usual one. HideBanner has to follow, since it clears the
        // flag tested here.
        if (bannerStatus) AdsManager::ShowBanner();
        HideBanner();
    };
    DelayedActionManager::Add(SdkCallback::InPlace(makeWay), HIDE_DELAY);
}

}  // namespace vantor
