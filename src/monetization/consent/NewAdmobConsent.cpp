/*
 * Passes the results of TimedConsentFlow on to a status handler, unchanged.
 */
#include "monetization/consent/NewAdmobConsent.h"

#include "engine/core/AppState.h"
#include "monetization/consent/TcfConsent.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

void NewAdmobConsent::Initialize(const ConsentConfiguration& settings, UMPResultHandler onComplete) {
    // Has to be in place before Run, which may report stored consent before it returns.
    m_OnComplete = std::move(onComplete);
    Run(settings);
}

void NewAdmobConsent::ShowPrivacyOptionsForm(Completion onComplete) {
    Service<IConsentPlatform>().ShowPrivacyOptionsForm(
        SdkCallback::OnMainThread(AfterPrivacyOptions(std::move(onComplete))));
}

bool NewAdmobConsent::PrivacyOptionsRequired() const {
    // A consent service that is not there counts as "not required", so this can be asked without
    // one.
    const auto* sdk = FindService<IConsentPlatform>();
    return sdk && sdk->IsPrivacyOptionsRequired();
}

void NewAdmobConsent::OnResult(const UMPResult& result) {
    // The handler is kept after the call: stored consent followed by a finished update calls it
    // twice.
    if (m_OnComplete) m_OnComplete(result);
}

}  // namespace vantor
