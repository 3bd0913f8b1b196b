#pragma once

#include <memory>

#include "monetization/ads/AdUnit.h"
#include "services/MobileAds.h"

namespace vantor {

/// The one loaded ad of a full-screen unit, or none. A failed load is neither logged nor retried.
class AdmobAdHolder {
public:
    /// Drops the ad and asks for another. Once that has come or failed, `onAnswer` is told which, on the main thread.
    void Load(AdKind kind, const std::string& adUnitId, AdListener listener,
              std::function<void(bool loaded)> onAnswer = {});

    bool CanShow() const { return _ad && _ad->CanShow(); }
    void Show(std::function<void()> onReward = {});
    void Destroy() { _ad.reset(); }

private:
    std::shared_ptr<IFullScreenAd> _ad;
};

class AdmobInterstitial final : public IntersitialAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
    bool HasInterstitial(bool doRequest) override;

private:
    AdmobAdHolder interstitialAd;
};

class AdmobRewarded final : public RewardedAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

private:
    AdmobAdHolder rewardedAd;
};

class AdmobAppOpen final : public AppOpenAdUnit {
public:
    void Initialize(const std::string& id) override;
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placement) override;
    bool HasAppOpen(bool doRequest) override;

private:
    bool IsIdle() const { return !IsAdUnitEmpty() && !isAppOpenVisible && !isLoadingAd; }
    void AppOpenResponse(bool loaded);
    void OnClosed();
    void Destroy();

    bool isLoadingAd = false;
    AdmobAdHolder appOpenAd;
};

}  // namespace vantor
