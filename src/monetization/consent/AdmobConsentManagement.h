#pragma once

#include "monetization/consent/UMPService.h"

namespace vantor {

/// The oldest consent flow. It has no time-out, and reports once, in words, on the SDK's thread.
class AdmobConsentManagement final : public IUserMessagingPlatformService {
public:
    void Initialize(const ConsentConfiguration& settings, UMPTextHandler onComplete) override;
    void ShowPrivacyOptionsForm(Completion onComplete) override;
    bool PrivacyOptionsRequired() const override;

private:
    void OnUpdated(const ServiceError& error) const;
    void OnFormDismissed(const ServiceError& error) const;
    void Complete(const std::string& result) const;

    UMPTextHandler m_OnComplete;
};

}  // namespace vantor
