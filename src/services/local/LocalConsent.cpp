/*
 * Simulates a consent platform: a round trip to a pretend server settles the region, a dialog
 * collects the answer, and the TCF preferences keep it. `_region` stays Unknown until an update
 * succeeds, and until then ads may not be requested and no privacy options are offered. The form
 * calls lead to `Ask`, which opens the dialog and stores the choice before it reports back on the
 * service's thread.
 */
#include "services/local/LocalConsent.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/PreferenceStore.h"
#include "services/local/overlays/ChoiceDialog.h"

namespace vantor {

namespace {

constexpr std::string_view CONSENT_FORM = "services/ConsentForm";
constexpr std::string_view PRIVACY_OPTIONS = "services/PrivacyOptions";
constexpr int AGREE = 0;  // the first choice of both forms
constexpr std::size_t PURPOSE_COUNT = 11;

}  // namespace

void LocalConsent::UpdateConsentInformation(const ConsentRequest& request, Completion onUpdated) {
    bool european = Backend().Settings().inEuropeanArea;
    Json arguments = Json::object();
    if (request.underAgeOfConsent) arguments["underAgeOfConsent"] = *request.underAgeOfConsent;
    if (request.debug) {
        // A debug request overrides the settings: any geography other than the European one counts
        // as outside it.
        european = request.debug->geography == ConsentGeography::EuropeanEconomicArea;
        arguments["debugGeography"] = request.debug->geography;
        arguments["testDevices"] = request.debug->testDeviceHashedIds;
    }
    Record("UpdateConsentInformation", arguments);

    AskServer([=, this](const ServiceError& error) {
        if (!error) {
            Prefs().SetInt(TCF_GDPR_APPLIES, european ? 1 : 0);
            _region = european ? Region::European : Region::Other;
        }
        CallBack(onUpdated, error);
    });
}

bool LocalConsent::CanRequestAds() const {
    // The atomic is read once, so that both comparisons below judge the same value.
    const Region region = _region;
    // A stored refusal counts as an answer too: eleven '0's are not an empty string.
    return region == Region::Other || (region == Region::European && !Prefs().GetString(TCF_PURPOSE_CONSENTS).empty());
}

void LocalConsent::LoadForm(Completion onLoaded) {
    Record("LoadForm");
    AskServer([=, this](const ServiceError& error) {
        _formLoaded = !error;
        CallBack(onLoaded, error);
    });
}

void LocalConsent::ShowForm(Completion onDismissed) {
    Record("ShowForm");
    Backend().After(0, [=, this] {
        // Showing uses up the load, even if `Ask` then refuses because of another dialog. The
        // check waits for `After`, so that `_formLoaded` is touched only where the reply in
        // `LoadForm` writes it.
        if (!std::exchange(_formLoaded, false)) return CallBack(onDismissed, "No form is loaded.");
        Ask(CONSENT_FORM, onDismissed);
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Completion onDismissed) {
    Record("LoadAndShowFormIfRequired");
    if (CanRequestAds()) return CallBack(std::move(onDismissed), ServiceError());
    LoadAndAsk(CONSENT_FORM, std::move(onDismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(Completion onDismissed) {
    Record("ShowPrivacyOptionsForm");
    if (!IsPrivacyOptionsRequired()) return CallBack(std::move(onDismissed), "There are no privacy options here.");
    LoadAndAsk(PRIVACY_OPTIONS, std::move(onDismissed));
}

void LocalConsent::LoadAndAsk(std::string_view form, Completion onDismissed) {
    AskServer([=, this](const ServiceError& error) {
        if (error) return CallBack(onDismissed, error);
        Ask(form, onDismissed);
    });
}

void LocalConsent::Ask(std::string_view form, Completion onDismissed) {
    if (_dialog) return CallBack(std::move(onDismissed), "Another form is on screen.");
    _dialog = &ChoiceDialog::Open(form, [=, this](int choice) {
        // Choice 0 gives eleven '1's, any other choice eleven '0's.
        const std::string purposes(PURPOSE_COUNT, choice == AGREE ? '1' : '0');
        Prefs().SetString(TCF_PURPOSE_CONSENTS, purposes);
        Prefs().Save();
        Record("FormDismissed", {{"purposeConsents", purposes}});
        CallBack(onDismissed, ServiceError());
    });
}

}  // namespace vantor
