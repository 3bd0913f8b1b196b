/*
 * Configures and starts the Google Mobile Ads SDK, then passes its completion on to the
 * controller. The app id argument is ignored.
 */
#include "monetization/ads/admob/AdNetworkAdmob.h"

#include "engine/core/AppState.h"
#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"
#include "services/MobileAds.h"

namespace vantor {

void AdNetworkAdmob::Initialize(const std::string&, std::function<void()> onInitialized) {
    // Stored before the SDK starts, since completion may arrive on another thread.
    callback = std::move(onInitialized);
    SetConfigurations();

    auto& sdk = Service<IMobileAds>();
    sdk.SetIosPauseOnBackground(true);
    // Events may come off the main thread, so handlers must not assume it; the controller's
    // callback makes its own way there.
    sdk.SetRaiseEventsOnMainThread(false);
    sdk.Initialize(SdkCallback::InPlace([this] { HandleInitCompleteAction(); }));
    Message::Log(Tag::Admob, "Initializing...");
}

void AdNetworkAdmob::SetConfigurations() {
    Service<IMobileAds>().SetRequestConfiguration({.underAgeOfConsent = false, .childDirectedTreatment = false});
}

void AdNetworkAdmob::HandleInitCompleteAction() const {
    Message::Log(Tag::Admob, "Successfully initialized");
    if (callback) callback();
}

}  // namespace vantor
