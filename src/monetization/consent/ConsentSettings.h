#pragma once

namespace vantor {

struct ConsentInfo {
    bool IsEuropeArea = false;
    bool IsPersonalized = false;
};

/// Tells one SDK what the user has agreed to. Main thread only.
class IConsentSettingsService {
public:
    virtual ~IConsentSettingsService() = default;

    virtual void ApplySettings(ConsentInfo consentInfo) = 0;
};

class AdjustConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

class ApplovinConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

class FirebaseConsentSettings final : public IConsentSettingsService {
public:
    void ApplySettings(ConsentInfo consentInfo) override;
};

}  // namespace vantor
