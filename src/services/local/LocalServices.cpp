/*
 * Creates the local services inside a system of the app state and provides each to the app's store
 * under its interface. From then on the system passes every frame it runs to the backend.
 */
#include "services/local/LocalServices.h"

#include <optional>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/AppState.h"
#include "services/local/overlays/ChoiceDialog.h"
#include "services/local/overlays/FullScreenTestAd.h"
#include "services/local/overlays/TestAdView.h"

namespace vantor {

namespace {

/// In the input phase, which also runs while an ad holds the game.
struct LocalServicesSystem final : System {
    LocalServicesSystem() : System(Phase::Input) {}

    // The optional is not checked, so `Start` must have filled it before the first frame.
    void Run() override { services->RunFrame(); }

    std::optional<LocalServices> services;
};

}  // namespace

LocalServices& LocalServices::Start(LocalSettings settings, ServicePace pace) {
    // Built in place, because the services hold references to `_backend` in the same object and
    // cannot be copied or moved.
    LocalServices& services = AppState<LocalServicesSystem>().services.emplace(std::move(settings), pace);
    services.Provide();
    return services;
}

void LocalServices::RegisterTypes(TypeRegistry& types) {
    types.AddComponent<ChoiceDialog>("ChoiceDialog");
    types.AddComponent<FullScreenTestAd>("FullScreenTestAd");
    types.AddComponent<TestAdView>("TestAdView");
}

// The store gets references to members, so this object has to outlast their use.
void LocalServices::Provide() {
    AppStore& store = AppStore::Current();
    store.Provide<IConsentPlatform>(_consent);
    store.Provide<IEventAnalytics>(_eventAnalytics);
    store.Provide<IAppMetrics>(_appMetrics);
    store.Provide<IGameAnalytics>(_gameAnalytics);
    store.Provide<IAttribution>(_attribution);
    store.Provide<IRemoteConfigSdk>(_remoteConfig);
    store.Provide<IMediation>(_mediation);
    store.Provide<IMobileAds>(_mobileAds);
    store.Provide<IReviewManager>(_review);
}

}  // namespace vantor
