/*
 * Holds the live consent flow and the list of services to be told of consent, both in one
 * application-wide state. Starting the flow waits for the network, then loads the settings and
 * hands over the handler. Services read nothing themselves: they are given a ConsentInfo built
 * from the stored preferences.
 */
#include "monetization/consent/ConsentManager.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/consent/NewAdmobConsent.h"
#include "monetization/internet/InternetPanelManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/MonetizationConfigurationsPath.h"

namespace vantor {

namespace {

struct ConsentState {
    NewAdmobConsent UMP;
    std::vector<std::unique_ptr<IConsentSettingsService>> ConsentServices;
};

ConsentInfo CreateConsentInfo() {
    return {MonetizationPreferences::ConsentEuropeanArea.Get(), MonetizationPreferences::PersonalizedAds.Get()};
}

// The handler's type picks the overload of Initialize. It is taken by value because the coroutine
// outlives the caller's expression while it waits for the network; a reference could dangle.
template <class Handler>
Routine StartWhenOnline(Handler onComplete) {
    co_await InternetPanelManager::WaitForInternetAsync();
    const auto& settings = Resources::Load<ConsentConfiguration>(MonetizationConfigurationsPath::Consent);
    ConsentManager::UMP().Initialize(settings, std::move(onComplete));
}

}  // namespace

IAdvanceUMPService& ConsentManager::UMP() {
    return AppState<ConsentState>().UMP;
}

Routine ConsentManager::InitializeAsync(UMPResultHandler onComplete) {
    return StartWhenOnline(std::move(onComplete));
}

Routine ConsentManager::InitializeAsync(UMPTextHandler onComplete) {
    return StartWhenOnline(std::move(onComplete));
}

void ConsentManager::AddAndUpdateConsentService(std::unique_ptr<IConsentSettingsService> service) {
    // Applied before it is stored, because the move leaves `service` empty.
    service->ApplySettings(CreateConsentInfo());
    AppState<ConsentState>().ConsentServices.push_back(std::move(service));
}

// NewAdmobConsent does not call this after a result of its own, only after the privacy options
// have closed without an error.
void ConsentManager::UpdateAllServices() {
    Message::Log(Tag::UMP, "Updating all consent services");
    const ConsentInfo consentInfo = CreateConsentInfo();
    for (const auto& service : AppState<ConsentState>().ConsentServices) service->ApplySettings(consentInfo);
}

void ConsentManager::Dispose() {
    // Destroys the services but keeps the flow, since pending SDK callbacks may still point to it.
    AppState<ConsentState>().ConsentServices.clear();
}

}  // namespace vantor
