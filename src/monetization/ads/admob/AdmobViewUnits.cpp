/*
 * Keeps one SDK view for a banner or an MRec and follows it from load to removal; the two unit
 * classes add the size, the position and the id. HasBanner and HasMRec start a load when there is
 * no ad, and OnLoaded later shows or hides the result as the role decides. Each view has a number,
 * and its load callbacks carry that number, so late answers for an earlier view are ignored.
 */
#include "monetization/ads/admob/AdmobViewUnits.h"

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "monetization/ads/admob/AdmobRevenue.h"
#include "monetization/support/Message.h"
#include "monetization/support/MonetizationConstants.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

void AdmobView::Load(const std::string& adUnitId, AdSize size, std::string_view sizeName, AdAnchor anchor) {
    // A running load is left alone, so repeated HasBanner calls while waiting do not replace the
    // view.
    if (isLoading) return Message::LogWarning(Tag::Admob, Line("is already loading"));

    // Has to come before the callbacks are built, as ForThisView copies the number at that point.
    ++_viewNumber;
    bannerView =
        Service<IMobileAds>().CreateView(adUnitId, size, anchor,
                                         {.loaded = ForThisView(&AdmobView::OnLoaded),
                                          .failed = ForThisView(&AdmobView::OnLoadFailed),
                                          .clicked = SdkCallback::OnMainThread(AdsManager::ExtendAppOpenTime),
                                          .paid = AdmobPaidHandler(_role.format, adUnitId, [] { return "none"; })});
    bannerView->Load(MonetizationConstants::CreateAdRequest());
    Message::Log(Tag::Admob, Line(fmt::format("is loading with size {0}", sizeName)));
    isLoading = true;
}

void AdmobView::Show() {
    if (bannerView) bannerView->SetVisible(true);
    _isBannerActive = true;
    Message::Log(Tag::Admob, Line("is showing"));
}

void AdmobView::Hide() {
    _isBannerActive = false;
    if (bannerView) bannerView->SetVisible(false);
    Message::Log(Tag::Admob, Line("is hidden"));
}

void AdmobView::Destroy() {
    // Disowns callbacks still on their way: those made for view 3 carry 3, the count is now 4, and
    // they do nothing.
    ++_viewNumber;
    bannerView.reset();

    // A load that was running will never report now, and must not keep the next one from starting.
    isLoading = hasBanner = _isBannerActive = false;
    Message::Log(Tag::Admob, Line("is destroyed"));
}

void AdmobView::MoveTo(AdAnchor anchor) {
    if (bannerView) bannerView->SetPosition(anchor);
}

void AdmobView::OnLoaded() {
    isLoading = false;
    hasBanner = _isBannerActive = true;
    Message::Log(Tag::Admob, Line("ad loaded"));
    // The ad may have been called off while it loaded. If wanted, it is shown by way of the role
    // rather than by Show; otherwise Hide takes back the active flag set above.
    if (_role.isWanted()) {
        _role.showBest();
    } else {
        Hide();
    }
}

void AdmobView::OnLoadFailed() {
    // With isLoading cleared, the next HasBanner or HasMRec can start a new load.
    isLoading = hasBanner = _isBannerActive = false;
    Message::LogError(Tag::Admob, Line("failed to load."));
}

std::string AdmobView::Line(std::string_view what) const {
    return fmt::format("{} {}", _role.name, what);
}

std::function<void()> AdmobView::ForThisView(void (AdmobView::*handler)()) {
    // `number` is fixed now, while `_viewNumber` is read when the callback runs on the main
    // thread; they differ once Load or Destroy has moved on.
    return SdkCallback::OnMainThread([this, handler, number = _viewNumber] {
        if (number == _viewNumber) (this->*handler)();
    });
}

void AdmobBanner::LoadBanner() {
    const AdSize size = bannerInfo.bannerSize == BannerSize::Adaptive ? AdSize::Adaptive : AdSize::Standard;
    _view.Load(adUnitId, size, NameOf(bannerInfo.bannerSize), ToAnchor(bannerInfo.BannerPosition));
}

bool AdmobBanner::HasBanner() {
    // The load is answered later through OnLoaded, so the call that starts it normally still
    // returns false.
    if (!_view.HasAd()) LoadBanner();
    return _view.HasAd();
}

void AdmobBanner::RepositionBanner(BannerPosition newPosition) {
    // Stored as well as applied: MoveTo does nothing without a view, and the next load takes its
    // position from here.
    bannerInfo.BannerPosition = newPosition;
    _view.MoveTo(ToAnchor(newPosition));
}

void AdmobMRec::LoadMRec() {
    mrecView.Load(adUnitId, AdSize::MediumRectangle, "(300x250)", Anchor());
}

bool AdmobMRec::HasMRec() {
    if (!mrecView.HasAd()) LoadMRec();
    return mrecView.HasAd();
}

void AdmobMRec::RepositionMRec(MRecPosition newPosition) {
    // Must be set first, because Anchor() reads it.
    bannerInfo.MrecPosition = newPosition;
    mrecView.MoveTo(Anchor());
}

}  // namespace vantor
