#pragma once

#include "monetization/ads/AdUnit.h"
#include "services/Mediation.h"

namespace vantor {

/// What the full-screen units of the mediation SDK share. `Base` is the format's own base class.
template <class Base, AdKind KIND>
class ApplovinFullScreenUnit : public Base {
public:
    void Initialize(const std::string& id) final;

protected:
    virtual void ListenEvents(MediatedAdEvents& events) = 0;

    void Load();
    bool IsReady() const;
    void Show(const std::string& placement);
};

/// Retries a failed load after 2, 4, 8, 16, 32 and from then on 64 seconds.
class ApplovinInterstitial final : public ApplovinFullScreenUnit<IntersitialAdUnit, AdKind::Interstitial> {
public:
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
    bool HasInterstitial(bool doRequest) override;

private:
    void ListenEvents(MediatedAdEvents& events) override;
    void OnLoadFailed();

    int retryAttempt = 0;
};

/// Retries a failed load once, and again only after an ad has been found ready.
class ApplovinRewarded final : public ApplovinFullScreenUnit<RewardedAdUnit, AdKind::Rewarded> {
public:
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) override;
    bool HasRewarded(bool doRequest) override;

private:
    void ListenEvents(MediatedAdEvents& events) override;
    void OnLoadFailed();

    bool requestAdOnFail = true;
};

/// Leaves a failed load to the next `HasAppOpen`.
class ApplovinAppopen final : public ApplovinFullScreenUnit<AppOpenAdUnit, AdKind::AppOpen> {
public:
    void LoadAppOpen() override;
    void ShowAppOpen(const std::string& placement) override;
    bool HasAppOpen(bool doRequest) override;

private:
    void ListenEvents(MediatedAdEvents& events) override;
    void OnHidden();
};

extern template class ApplovinFullScreenUnit<IntersitialAdUnit, AdKind::Interstitial>;
extern template class ApplovinFullScreenUnit<RewardedAdUnit, AdKind::Rewarded>;
extern template class ApplovinFullScreenUnit<AppOpenAdUnit, AdKind::AppOpen>;

}  // namespace vantor
