#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "monetization/internet/InternetPanelManager.h"
#include "services/MobileAds.h"

namespace vantor {

/// Keeps the package going from scene to scene: it ticks the dispatcher, the delayed actions and the connectivity
/// watcher, asks for an app-open ad when the app returns, and shuts the package down when it is destroyed.
class MonetizationHost final : public Component {
public:
    /// Runs a routine of the package for as long as the package lives.
    void Run(Routine routine) { Start(std::move(routine)); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void CheckInternetPanelAvailability();
    static void OnAppStateChanged(AppVisibility state);

    std::vector<ITickable*> tickables;
    InternetPanelManager _watcher;
    Subscription _appState = Subscription::None;
};

}  // namespace vantor
