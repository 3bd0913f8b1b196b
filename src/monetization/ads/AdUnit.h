#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "monetization/ads/AdUnitsConfiguration.h"

namespace vantor {

/// One format of one ad SDK, as `AdsManager` drives it. Main thread only, unless said otherwise. Once it has an id, a
/// unit must live until the package shuts down.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    /// Takes the id; most units also start listening and loading.
    virtual void Initialize(const std::string& id) = 0;
    virtual AdFormat AdType() const = 0;

    bool IsAdUnitEmpty() const { return adUnitId.empty(); }

protected:
    std::string adUnitId;  // set before the SDK has any callback, so its threads may read it
};

/// A unit whose ads cover the game. Its `Has...` tells whether an ad can be shown now and, with `doRequest`, starts a
/// load if not; its `Show...` is for after a yes.
class FullScreenAdUnit : public AdUnit {
protected:
    /// Of the last show, for the revenue report. Safe on any thread.
    std::string PlacementName() const;
    void SetPlacementName(std::string name);

    /// The tail that the `Has...` operations share.
    static bool ReadyOrLoad(bool ready, bool doRequest, auto load) {
        if (!ready && doRequest) load();
        return ready;
    }

private:
    mutable std::mutex _mutex;
    std::string placementName;
};

class IntersitialAdUnit : public FullScreenAdUnit {
public:
    AdFormat AdType() const override { return AdFormat::Interstitial; }

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;

protected:
    void OnClosed();

    std::function<void()> onAdClosed;
};

class RewardedAdUnit : public FullScreenAdUnit {
public:
    AdFormat AdType() const override { return AdFormat::Rewarded; }

    virtual void LoadRewarded() = 0;

    /// The callback runs only if the user earns the reward.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewardedCallback) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

protected:
    void OnRewardEarned();

    std::function<void()> onRewardComplete;
};

class AppOpenAdUnit : public FullScreenAdUnit {
public:
    AdFormat AdType() const override { return AdFormat::AppOpen; }

    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen(const std::string& placement) = 0;
    virtual bool HasAppOpen(bool doRequest) = 0;

    void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad = value; }

protected:
    /// Shows the ad that has just loaded if this unit is armed, and then disarms every unit.
    void OnLoaded();

    std::atomic<bool> isAppOpenVisible = false;  // set on the SDK's thread
    bool showAppOpenOnLoad = false;
};

class BannerAdUnit : public AdUnit {
public:
    AdFormat AdType() const override { return AdFormat::Banner; }

    virtual void LoadBanner() = 0;

    /// Starts a load when the answer is no.
    virtual bool HasBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsBannerActive() const = 0;
    virtual void RepositionBanner(BannerPosition newPosition) = 0;

    void SetBannerPosition(const AdUnitsConfiguration::BannerInfo& info) { bannerInfo = info; }

protected:
    AdUnitsConfiguration::BannerInfo bannerInfo;
};

class MRecAdUnit : public AdUnit {
public:
    AdFormat AdType() const override { return AdFormat::MRec; }

    /// Starts a load when the answer is no.
    virtual bool HasMRec() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual void LoadMRec() = 0;
    virtual void DestroyMRec() = 0;
    virtual void RepositionMRec(MRecPosition newPosition) = 0;

    void SetMRecPosition(const AdUnitsConfiguration::BannerInfo& info) { bannerInfo = info; }

protected:
    AdUnitsConfiguration::BannerInfo bannerInfo;
};

}  // namespace vantor
