/*
 * Walks through the consent SDK's steps by callback: update the information, stop there if ads may
 * already be requested, otherwise load and show the form. Each path ends in Complete, which tells
 * the handler in words. The callbacks run in place and hold a bare `this`, so the object has to
 * outlive them.
 */
#include "monetization/consent/AdmobConsentManagement.h"

#include "engine/core/AppState.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/consent/TcfConsent.h"
#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

void AdmobConsentManagement::Initialize(const ConsentConfiguration& settings, UMPTextHandler onComplete) {
    m_OnComplete = std::move(onComplete);
    Service<IConsentPlatform>().UpdateConsentInformation(
        settings.CreateRequest(), SdkCallback::InPlace([this](const ServiceError& error) { OnUpdated(error); }));
}

void AdmobConsentManagement::ShowPrivacyOptionsForm(Completion onComplete) {
    Service<IConsentPlatform>().ShowPrivacyOptionsForm(
        SdkCallback::InPlace(AfterPrivacyOptions(std::move(onComplete))));
}

bool AdmobConsentManagement::PrivacyOptionsRequired() const {
    return Service<IConsentPlatform>().IsPrivacyOptionsRequired();
}

void AdmobConsentManagement::OnUpdated(const ServiceError& error) const {
    if (error) return Complete("UpdateError : " + *error);

    auto& sdk = Service<IConsentPlatform>();
    if (sdk.CanRequestAds()) return Complete("CanRequestAds");

    Message::Log(Tag::UMP, "Trying to load and show consent form.");
    sdk.LoadAndShowFormIfRequired(
        SdkCallback::InPlace([this](const ServiceError& formError) { OnFormDismissed(formError); }));
}

void AdmobConsentManagement::OnFormDismissed(const ServiceError& error) const {
    // Comes before Complete so that the handler finds the new consent in the preferences, even
    // when the form reported an error. The services are updated through the main thread's queue,
    // so they may hear of it later than the handler.
    UpdateAdServingModeAndServices();
    Complete(error ? "ShowError : " + *error : "Obtained Successfully");
}

void AdmobConsentManagement::Complete(const std::string& result) const {
    // The handler runs before the flag is set, so inside it `HasUserConsent_UMP` still has its
    // earlier value.
    if (m_OnComplete) m_OnComplete(result);
    MonetizationPreferences::HasUserConsent_UMP.Set(true);
}

}  // namespace vantor
