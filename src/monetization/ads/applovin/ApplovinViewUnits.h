#pragma once

#include <string>
#include <string_view>

#include "monetization/ads/AdUnit.h"
#include "monetization/ads/AdViewRole.h"

namespace vantor {

/// A banner or an MRec of the mediation SDK. It refreshes itself; after a failure it stops that, hides, and has the
/// manager try again three seconds later.
class ApplovinView {
public:
    enum class AutoRefresh { NotSet, Enabled, Disabled };

    struct Names {
        std::string_view inLog;
        std::string_view retryAction;
        std::string_view placement;
    };

    ApplovinView(const AdViewRole& role, Names names) : _role(role), _names(names) {}

    /// Starts listening and makes the SDK's view, which loads at once.
    void Create(const std::string& adUnitId, AdAnchor anchor);
    void SetAutoRefreshStatus(AutoRefresh value);

    void Load();

    /// Starts a load when the answer is no.
    bool HasAd();
    bool IsActive() const { return _isBannerActive; }

    void Show();
    void Hide();

    /// Only hides it: the SDK's view stays for the whole run.
    void Destroy();
    void MoveTo(AdAnchor anchor);

private:
    void ListenEvents();
    void OnLoaded();
    void OnLoadFailed(const std::string& message);
    std::string Line(std::string_view what) const;

    const AdViewRole& _role;
    Names _names;
    std::string _adUnitId;
    AutoRefresh refreshStatus = AutoRefresh::NotSet;
    bool isLoading = false;
    bool hasBanner = false;
    bool _isBannerActive = false;
};

class ApplovinBanner final : public BannerAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadBanner() override { _view.Load(); }
    bool HasBanner() override { return _view.HasAd(); }
    void ShowBanner() override { _view.Show(); }
    void HideBanner() override { _view.Hide(); }
    void DestroyBanner() override { _view.Destroy(); }
    bool IsBannerActive() const override { return _view.IsActive(); }
    void RepositionBanner(BannerPosition newPosition) override;

    void SetBannerAutoRefreshStatus(ApplovinView::AutoRefresh value) { _view.SetAutoRefreshStatus(value); }

private:
    void CreateBanner();

    ApplovinView _view{BANNER_ROLE, {"BANNER", "Retry MAX banner", "adaptive"}};
};

class ApplovinMRec final : public MRecAdUnit {
public:
    void Initialize(const std::string& id) override;
    bool HasMRec() override { return _view.HasAd(); }
    void ShowMRec() override { _view.Show(); }
    void HideMRec() override { _view.Hide(); }
    void LoadMRec() override { _view.Load(); }
    void DestroyMRec() override { _view.Destroy(); }
    void RepositionMRec(MRecPosition newPosition) override;

    void SetMRecAutoRefreshStatus(ApplovinView::AutoRefresh value) { _view.SetAutoRefreshStatus(value); }

private:
    void CreateMRec();

    ApplovinView _view{MREC_ROLE, {"MRec", "Retry MAX MRec", "none"}};
};

}  // namespace vantor
