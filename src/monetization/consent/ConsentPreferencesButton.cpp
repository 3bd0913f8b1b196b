/*
 * Shows or hides the privacy options button once, at start, and opens the form on a click.
 * `isLoading` blocks further clicks from the request until its completion.
 */
#include "monetization/consent/ConsentPreferencesButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/MobileToast.h"

namespace vantor {

void ConsentPreferencesButton::Describe(Fields& fields) {
    fields.Required("buttonParent", buttonParent)("_button", _button);
}

void ConsentPreferencesButton::OnStart() {
    // `_button` may be unset, in which case OpenSettings has to be called from elsewhere;
    // `buttonParent` is required.
    if (_button) _button->OnClick.Subscribe(this, &ConsentPreferencesButton::OpenSettings);
    buttonParent->SetActive(ConsentManager::UMP().PrivacyOptionsRequired());
}

void ConsentPreferencesButton::OpenSettings() {
    if (isLoading) return;
    isLoading = true;
    MobileToast::Show("Loading Consent!", false);
    // The handle turns false if the component is destroyed while the form is open. The flag is
    // cleared on failure as well, so the user can try again.
    ConsentManager::UMP().ShowPrivacyOptionsForm([self = Handle(this)](const ServiceError& error) {
        if (self) self->isLoading = false;
        if (error) Message::LogError(Tag::UMP, "Failed to show privacy options with error : " + *error);
    });
}

}  // namespace vantor
