#pragma once

#include "services/local/LocalConsent.h"
#include "services/local/LocalReview.h"
#include "services/local/ads/LocalMediation.h"
#include "services/local/ads/LocalMobileAds.h"
#include "services/local/analytics/LocalAppMetrics.h"
#include "services/local/analytics/LocalAttribution.h"
#include "services/local/analytics/LocalEventAnalytics.h"
#include "services/local/analytics/LocalGameAnalytics.h"
#include "services/local/analytics/LocalRemoteConfig.h"

namespace vantor {

class TypeRegistry;

/// Stand-ins for all the outside SDKs that work without a network: they draw test ads and dialogs, answer after a delay
/// from threads of their own, and write what they are told to the `Journal`.
class LocalServices {
public:
    /// Provides the services to the running app, which keeps them. To be called before anything has used one, so that
    /// they are the last to go.
    static LocalServices& Start(LocalSettings settings, ServicePace pace);

    static void RegisterTypes(TypeRegistry& types);

    LocalServices(LocalSettings settings, ServicePace pace) : _backend(std::move(settings), pace) {}

    /// Callbacks that have yet to be made never are.
    ~LocalServices() { _backend.StopThreads(); }

    void RunFrame() { _backend.RunFrame(); }

    TestAdNetwork& Mediation() { return _mediation; }
    TestAdNetwork& MobileAds() { return _mobileAds; }

private:
    void Provide();

    LocalBackend _backend;
    LocalConsent _consent{_backend};
    LocalEventAnalytics _eventAnalytics{_backend};
    LocalAppMetrics _appMetrics{_backend};
    LocalGameAnalytics _gameAnalytics{_backend};
    LocalAttribution _attribution{_backend};
    LocalRemoteConfig _remoteConfig{_backend};
    LocalMediation _mediation{_backend};
    LocalMobileAds _mobileAds{_backend};
    LocalReview _review{_backend};
};

}  // namespace vantor
