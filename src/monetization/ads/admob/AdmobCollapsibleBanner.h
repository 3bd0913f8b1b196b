#pragma once

#include <atomic>
#include <memory>

#include "monetization/ads/AdUnit.h"
#include "services/MobileAds.h"

namespace vantor {

/// A banner that opens large, collapses, and then makes way for the usual one. It loads once in a run, and takes its
/// id only from the app's second run on and while the remote switch is on.
class AdmobCollapsibleBanner final : public BannerAdUnit {
public:
    AdFormat AdType() const override { return AdFormat::CollapsibleBanner; }

    void Initialize(const std::string& id) override;
    void LoadBanner() override;
    bool HasBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsBannerActive() const override { return bannerFlag; }
    void RepositionBanner(BannerPosition) override {}

    /// Its rank among the banners: 0 while it has yet to have its turn, and last from then on.
    int Priority() const { return bannerPriority; }

    /// Whether it stands before the usual banner, for which it then makes way even if it did not open large.
    bool IsTopPriority = false;

private:
    static constexpr int FIRST_PRIORITY = 0;
    static constexpr int LAST_PRIORITY = 3;

    void OnLoaded();
    void OnLoadFailed();
    void OnCollapsed();
    void HideSoon();

    std::unique_ptr<IAdView> bannerView;
    int bannerPriority = FIRST_PRIORITY;
    bool bannerStatus = false;  // the banner is wanted
    bool isLoaded = false;
    std::atomic<bool> isCollapsible = false;  // read by the revenue report
    bool bannerFlag = false;                  // this run's load has been made
};

}  // namespace vantor
