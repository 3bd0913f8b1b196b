#pragma once

#include "monetization/consent/TimedConsentFlow.h"

namespace vantor {

/// An older consent flow. It reports its first result only, in words, hides the banners behind its form, and updates
/// the consent services by itself. The privacy options complete on the SDK's thread.
class AdvancedAdmobConsent final : public IUserMessagingPlatformService, private TimedConsentFlow {
public:
    void Initialize(const ConsentConfiguration& settings, UMPTextHandler onComplete) override;
    void ShowPrivacyOptionsForm(Completion onComplete) override;
    bool PrivacyOptionsRequired() const override;

private:
    void OnResult(const UMPResult& result) override;
    void OnFormShown() override;
    void OnFormClosed() override;

    UMPTextHandler m_OnComplete;
};

}  // namespace vantor
