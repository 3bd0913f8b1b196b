/*
 * Runs the consent steps as a chain in which each SDK callback starts the next step or ends in
 * Deliver. A time-out runs beside the chain and is held back only by `m_ConsentLoaded`. Deliver
 * brings the preferences up to date and then calls the derived class through OnResult.
 */
#include "monetization/consent/TimedConsentFlow.h"

#include "engine/core/AppState.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/consent/TcfConsent.h"
#include "monetization/support/DelayedActionManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

void TimedConsentFlow::Run(const ConsentConfiguration& settings) {
    if (MonetizationPreferences::HasUserConsent_UMP.Get()) {
        // Reported directly, inside Run, as stored consent changes no preference. No time-out is
        // added, since the caller already has a result to go on with.
        OnResult({UMPStatus::HasConsent});
    } else {
        DelayedActionManager::Add(SdkCallback::InPlace([this] { OnTimeout(); }),
                                  static_cast<float>(settings.UMPLoadingTimeout), "UMP Timeout");
    }
    Service<IConsentPlatform>().UpdateConsentInformation(settings.CreateRequest(), Then(&TimedConsentFlow::OnUpdated));
}

void TimedConsentFlow::OnUpdated(const ServiceError& error) {
    Message::Log(Tag::UMP, "Updating consent form");
    if (error) return Deliver({UMPStatus::UpdateError, *error});

    auto& sdk = Service<IConsentPlatform>();
    if (sdk.CanRequestAds()) return Deliver({UMPStatus::CanRequestAds});

    Message::Log(Tag::UMP, "Loading consent form");
    sdk.LoadForm(Then(&TimedConsentFlow::OnFormLoaded));
}

void TimedConsentFlow::OnFormLoaded(const ServiceError& error) {
    if (error) return Deliver({UMPStatus::LoadError, *error});

    // Set before the form is shown, so time spent reading it does not count. With a time-out of 10
    // seconds, a form loaded after 4 may stay open for a minute; one loaded after 12 comes too
    // late to prevent the Timeout result, and its own result follows.
    m_ConsentLoaded = true;
    OnFormShown();
    Service<IConsentPlatform>().ShowForm(Then(&TimedConsentFlow::OnFormDismissed));
}

void TimedConsentFlow::OnFormDismissed(const ServiceError& error) {
    // Called for a failed form too, to undo what OnFormShown did, such as hiding the banners.
    OnFormClosed();
    Deliver(error ? UMPResult{UMPStatus::ShowError, *error} : UMPResult{UMPStatus::ShowSuccess});
}

void TimedConsentFlow::OnTimeout() {
    if (!m_ConsentLoaded) return Deliver({UMPStatus::Timeout});
    Message::LogWarning(Tag::UMP, "Skipping consent timeout because form is already loaded, showed or accepted");
}

void TimedConsentFlow::Deliver(UMPResult result) {
    ThreadDispatcher::Enqueue([this, result = std::move(result)] {
        // Also after a form that failed: the defaults would pass for an agreement that nobody gave.
        if (result.FormWasRequired()) UpdateAdServingMode();
        // Set for every status, a time-out included, so the next Run takes the branch that reports
        // at once.
        MonetizationPreferences::HasUserConsent_UMP.Set(true);
        OnResult(result);
    });
}

// Wraps a member function as an SDK completion on the main thread, which is why the steps need no
// lock. It holds a bare `this`, so the flow must outlive every pending step.
Completion TimedConsentFlow::Then(void (TimedConsentFlow::*step)(const ServiceError&)) {
    return SdkCallback::OnMainThread([this, step](const ServiceError& error) { (this->*step)(error); });
}

}  // namespace vantor
