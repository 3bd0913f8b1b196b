/*
 * Turns the status results of TimedConsentFlow into one message for a text handler. The base class
 * drives the steps and calls back into OnResult, OnFormShown and OnFormClosed. Later results no
 * longer reach the handler, but they still update the consent services if a form was required.
 */
#include "monetization/consent/AdvancedAdmobConsent.h"

#include <utility>

#include "engine/core/AppState.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/consent/TcfConsent.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

namespace {

std::string InWords(const UMPResult& result) {
    switch (result.Status) {
        case UMPStatus::HasConsent: return "Has user consent";
        case UMPStatus::Timeout: return "Forced consent timeout";
        case UMPStatus::UpdateError: return "UpdateError: " + result.Message;
        case UMPStatus::CanRequestAds: return "CanRequestAds";
        case UMPStatus::LoadError: return "LoadError: " + result.Message;
        case UMPStatus::ShowError: return "ShowError: " + result.Message;
        case UMPStatus::ShowSuccess: return "Obtained Successfully";
    }
    return {};
}

}  // namespace

void AdvancedAdmobConsent::Initialize(const ConsentConfiguration& settings, UMPTextHandler onComplete) {
    // Stored before Run, which calls OnResult before it returns when an earlier run has left
    // consent behind.
    m_OnComplete = std::move(onComplete);
    Run(settings);
}

void AdvancedAdmobConsent::ShowPrivacyOptionsForm(Completion onComplete) {
    Service<IConsentPlatform>().ShowPrivacyOptionsForm(
        SdkCallback::InPlace(AfterPrivacyOptions(std::move(onComplete))));
}

bool AdvancedAdmobConsent::PrivacyOptionsRequired() const {
    return Service<IConsentPlatform>().IsPrivacyOptionsRequired();
}

void AdvancedAdmobConsent::OnResult(const UMPResult& result) {
    // The services get the new consent first, so the handler can start work that relies on it.
    if (result.FormWasRequired()) ConsentManager::UpdateAllServices();
    // The member is emptied before the call, not after it, so a handler that calls Initialize
    // again does not have its new handler wiped out.
    if (const UMPTextHandler onComplete = std::exchange(m_OnComplete, {})) onComplete(InWords(result));
}

void AdvancedAdmobConsent::OnFormShown() {
    AdsManager::HideAllBanners();
}

void AdvancedAdmobConsent::OnFormClosed() {
    AdsManager::ResumeAllBanners();
}

}  // namespace vantor
