#pragma once

#include "monetization/consent/UMPService.h"

namespace vantor {

/// The steps that two of the flows share, all on the main thread: update the consent information, load and show the
/// form if one is required, and give up waiting after the time-out unless a form has loaded.
///
/// Consent stored by an earlier run is reported at once, and the steps still run. So several results may come.
class TimedConsentFlow {
public:
    virtual ~TimedConsentFlow() = default;

protected:
    void Run(const ConsentConfiguration& settings);

    /// By now the preferences hold whatever the result has changed.
    virtual void OnResult(const UMPResult& result) = 0;

    virtual void OnFormShown() {}
    virtual void OnFormClosed() {}

private:
    void OnUpdated(const ServiceError& error);
    void OnFormLoaded(const ServiceError& error);
    void OnFormDismissed(const ServiceError& error);
    void OnTimeout();
    void Deliver(UMPResult result);

    Completion Then(void (TimedConsentFlow::*step)(const ServiceError&));

    bool m_ConsentLoaded = false;
};

}  // namespace vantor
