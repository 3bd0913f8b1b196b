/*
 * Polls the network and turns what it finds into at most one panel. The watcher's Tick calls
 * TogglePanel only when the reading differs from the last one, while ShowIfNoInternetAvailable and
 * the retry button call it directly. The panel's handle sits in application state, so watchers and
 * static callers act on the same panel.
 */
#include "monetization/internet/InternetPanelManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/AppState.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "monetization/internet/InternetPanelObject.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/MonetizationConfigurationsPath.h"

namespace vantor {

namespace {

constexpr float WATCH_INTERVAL = 1;  // real seconds
constexpr float WAIT_INTERVAL = 2;

struct PanelState {
    Handle<InternetPanelObject> panelObject;
};

// Throws before TogglePanel stores anything, so a template without the component leaves the handle
// empty.
InternetPanelObject& CreatePanel() {
    const auto& configuration = Resources::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    SceneObject& copy = Resources::Load<Template>(configuration.PanelPath).Instantiate();
    copy.KeepAcrossScenes();
    if (auto* panel = copy.Get<InternetPanelObject>()) return *panel;
    throw AssetError(configuration.PanelPath + ".json: components: has no InternetPanelObject");
}

}  // namespace

bool InternetPanelManager::InternetAvailable() {
    return Service<IDevice>().IsNetworkReachable();
}

void InternetPanelManager::ShowIfNoInternetAvailable() {
    if (!InternetAvailable()) TogglePanel(false);
}

// Real seconds, because an open panel may hold the time scale at 0.
Routine InternetPanelManager::WaitForInternetAsync() {
    while (!InternetAvailable()) co_await RealSeconds(WAIT_INTERVAL);
}

void InternetPanelManager::Tick() {
    timer += Time::RealDelta();
    if (timer <= WATCH_INTERVAL) return;
    timer = 0;
    // The initial status is true, so a start while online toggles nothing and a start while
    // offline shows the panel on the first tick.
    if (InternetAvailable() == status) return;
    status = !status;
    TogglePanel(status);
}

void InternetPanelManager::TogglePanel(bool internetAvailable) {
    auto& panelObject = AppState<PanelState>().panelObject;
    // The remote setting gates only the showing: a panel that is already up is removed even if the
    // setting has been switched off since.
    if (internetAvailable) {
        if (panelObject) panelObject->Object().Destroy();
        panelObject = nullptr;
    } else if (!RemoteConfigManager::Configuration().ShowInternetPopup) {
        Message::LogWarning(Tag::SDK, "Failed to show internet panel because panel is disabled via remote config!");
    } else if (!panelObject) {
        panelObject = &CreatePanel();
        panelObject->OnRetryButtonClickedEvent.Subscribe(panelObject.Get(), OnRetryButtonClicked);
    }
}

void InternetPanelManager::OnRetryButtonClicked() {
    if (InternetAvailable()) TogglePanel(true);
}

}  // namespace vantor
