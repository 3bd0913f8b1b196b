#pragma once

#include <atomic>

#include "engine/core/Handle.h"
#include "services/ConsentPlatform.h"
#include "services/local/LocalService.h"

namespace vantor {

class ChoiceDialog;

/// Asks for consent in the European area, once: the answer is kept in the TCF preferences. Every device counts as a
/// test device.
class LocalConsent final : public IConsentPlatform, public ThreadedLocalService {
public:
    explicit LocalConsent(LocalBackend& backend) : ThreadedLocalService(backend, "Consent") {}

    void UpdateConsentInformation(const ConsentRequest& request, Completion onUpdated) override;
    bool CanRequestAds() const override;
    bool IsPrivacyOptionsRequired() const override { return _region == Region::European; }

    void LoadForm(Completion onLoaded) override;
    void ShowForm(Completion onDismissed) override;
    void LoadAndShowFormIfRequired(Completion onDismissed) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;

private:
    enum class Region { Unknown, European, Other };

    void LoadAndAsk(std::string_view form, Completion onDismissed);
    void Ask(std::string_view form, Completion onDismissed);

    std::atomic<Region> _region = Region::Unknown;
    bool _formLoaded = false;
    Handle<ChoiceDialog> _dialog;
};

}  // namespace vantor
