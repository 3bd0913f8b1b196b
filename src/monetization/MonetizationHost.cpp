/*
 * Drives the monetization package from one object that outlives scene changes. OnStart fills the
 * list of tickables and subscribes to app state changes, OnUpdate ticks the list in order, and a
 * delayed action may later append the connectivity watcher. OnDestroy closes the SDK callbacks
 * before it disposes of the managers.
 */
#include "monetization/MonetizationHost.h"

#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "engine/core/Format.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/internet/InternetPanelConfiguration.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/support/DelayedActionManager.h"
#include "monetization/support/MonetizationConfigurationsPath.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

constexpr float WATCHER_DELAY = 2;  // seconds

}  // namespace

void MonetizationHost::OnCreate() {
    Object().KeepAcrossScenes();
    // Opened before OnStart hands its first callback to an SDK; OnDestroy is the matching close.
    SdkCallback::Open();
}

void MonetizationHost::OnStart() {
    tickables = {&ThreadDispatcher::GetTickable(), &DelayedActionManager::GetTickable()};
    _appState = Service<IMobileAds>().OnAppStateChanged().Subscribe(SdkCallback::InPlace(OnAppStateChanged));

    // Holds a handle, not a bare pointer, so the action does nothing if the host is gone when the
    // delay ends.
    const auto addWatcher = [self = Handle(this)] {
        if (self) self->CheckInternetPanelAvailability();
    };
    DelayedActionManager::Add(addWatcher, WATCHER_DELAY, "Create Internet Panel");
}

void MonetizationHost::OnUpdate() {
    // By index: a delayed action adds the watcher in the middle of this walk.
    for (std::size_t i = 0; i < tickables.size(); ++i) tickables[i]->Tick();
}

void MonetizationHost::OnApplicationPause(bool paused) {
    Message::Log(Tag::AppCycle, Format::Bool(paused));
}

void MonetizationHost::OnApplicationFocus(bool focused) {
    Message::Log(Tag::AppCycle, Format::Bool(focused));
}

void MonetizationHost::OnDestroy() {
    // First, so that no SDK thread is inside a manager while it is taken apart.
    SdkCallback::Close();

    AdsManager::Dispose();
    ConsentManager::Dispose();
    AnalyticsManager::Dispose();
    RemoteConfigManager::Dispose();
    if (_appState != Subscription::None) Service<IMobileAds>().OnAppStateChanged().Unsubscribe(_appState);
}

void MonetizationHost::CheckInternetPanelAvailability() {
    const auto& configuration = Resources::Load<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    // Decided once, with the remote value held at that moment; a later change neither adds nor
    // removes the watcher.
    if (configuration.Visibility == PanelVisibility::UpdateLoop &&
        RemoteConfigManager::Configuration().ShowInternetPopup) {
        // The watcher is a member, so the pointer stays valid as long as the list does. OnUpdate
        // reads the size afresh at each step, so a watcher added during its walk is ticked in that
        // same walk.
        tickables.push_back(&_watcher);
    }
}

void MonetizationHost::OnAppStateChanged(AppVisibility state) {
    Message::Log(Tag::Admob, fmt::format("AppStateChanged: {0}", NameOf(state)));
    // Queued, not called directly, so that the ad is asked for on the main thread when the
    // dispatcher is ticked.
    if (state == AppVisibility::Foreground) ThreadDispatcher::Enqueue(AdsManager::ShowAppOpen);
}

}  // namespace vantor
