#pragma once

#include "monetization/consent/TimedConsentFlow.h"

namespace vantor {

/// The live consent flow. It reports every result, on the main thread.
class NewAdmobConsent final : public IAdvanceUMPService, private TimedConsentFlow {
public:
    void Initialize(const ConsentConfiguration& settings, UMPResultHandler onComplete) override;

    /// Does nothing: this flow has no results in words.
    void Initialize(const ConsentConfiguration&, UMPTextHandler) override {}

    void ShowPrivacyOptionsForm(Completion onComplete) override;
    bool PrivacyOptionsRequired() const override;

private:
    void OnResult(const UMPResult& result) override;

    UMPResultHandler m_OnComplete;
};

}  // namespace vantor
