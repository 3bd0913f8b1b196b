#pragma once

#include <memory>
#include <string_view>

#include "monetization/ads/AdUnit.h"
#include "monetization/ads/AdViewRole.h"
#include "services/MobileAds.h"

namespace vantor {

/// A banner or an MRec of the mobile-ads SDK. It loads only when asked, and does not retry a failed load.
class AdmobView {
public:
    explicit AdmobView(const AdViewRole& role) : _role(role) {}

    /// Replaces the view, unless a load is running. `sizeName` is for the log.
    void Load(const std::string& adUnitId, AdSize size, std::string_view sizeName, AdAnchor anchor);

    bool HasAd() const { return hasBanner; }
    bool IsActive() const { return _isBannerActive; }

    void Show();
    void Hide();
    void Destroy();
    void MoveTo(AdAnchor anchor);

private:
    void OnLoaded();
    void OnLoadFailed();
    std::string Line(std::string_view what) const;

    /// A callback for the present view, which does nothing once that has been replaced or destroyed.
    std::function<void()> ForThisView(void (AdmobView::*handler)());

    const AdViewRole& _role;
    std::unique_ptr<IAdView> bannerView;
    int _viewNumber = 0;
    bool isLoading = false;
    bool hasBanner = false;
    bool _isBannerActive = false;
};

class AdmobBanner final : public BannerAdUnit {
public:
    void Initialize(const std::string& id) override { adUnitId = id; }
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override { _view.Show(); }
    void HideBanner() override { _view.Hide(); }
    void DestroyBanner() override { _view.Destroy(); }
    bool IsBannerActive() const override { return _view.IsActive(); }
    void RepositionBanner(BannerPosition newPosition) override;

private:
    AdmobView _view{BANNER_ROLE};
};

class AdmobMRec final : public MRecAdUnit {
public:
    void Initialize(const std::string& id) override { adUnitId = id; }
    bool HasMRec() override;
    void ShowMRec() override { mrecView.Show(); }
    void HideMRec() override { mrecView.Hide(); }
    void LoadMRec() override;
    void DestroyMRec() override { mrecView.Destroy(); }
    void RepositionMRec(MRecPosition newPosition) override;

private:
    /// This SDK has only the positions of a banner; the two others go to the bottom.
    AdAnchor Anchor() const { return ToAnchor(static_cast<BannerPosition>(bannerInfo.MrecPosition)); }

    AdmobView mrecView{MREC_ROLE};
};

}  // namespace vantor
