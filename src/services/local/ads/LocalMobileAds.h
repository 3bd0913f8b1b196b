/*
 * Implements the mobile ads interface on top of the test ad network, reporting through callbacks
 * that belong to each ad or view. Changes of app visibility are the exception and come as a shared
 * event.
 */
#pragma once

#include "services/MobileAds.h"
#include "services/local/ads/TestAdNetwork.h"

namespace vantor {

class LocalMobileAds final : public IMobileAds, public TestAdNetwork, public Tracked {
public:
    explicit LocalMobileAds(LocalBackend& backend);

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    // Accepted without any effect, and not recorded either.
    void SetIosPauseOnBackground(bool) override {}
    void SetRaiseEventsOnMainThread(bool onMainThread) override { RaiseOnMainThread(onMainThread); }
    void Initialize(std::function<void()> onComplete) override;

    void Load(AdKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) override;
    std::unique_ptr<IAdView> CreateView(const std::string& adUnitId, AdSize size, AdAnchor anchor,
                                        AdListener listener) override;

    SharedEvent<AppVisibility>& OnAppStateChanged() override { return _onAppStateChanged; }

private:
    // Being nested, these classes can use the service's private and protected members, such as
    // `RecordLoad` and `Present`.
    class FullScreenAd;
    class View;

    void RecordLoad(const std::string& adUnitId, const AdRequest& request) const;

    SharedEvent<AppVisibility> _onAppStateChanged;
};

}  // namespace vantor
