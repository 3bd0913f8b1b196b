/*
 * Translates the same two consent flags into the terms of three SDKs. Each class is stateless and
 * sends its full set of values on every call, so applying the settings again simply repeats or
 * replaces the earlier answer.
 */
#include "monetization/consent/ConsentSettings.h"

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "monetization/support/Message.h"
#include "services/Attribution.h"
#include "services/EventAnalytics.h"
#include "services/Mediation.h"

namespace vantor {

void AdjustConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    ThirdPartySharing sharing;
    // The options travel as text. A European user who refuses personalisation gives "eea" = "1",
    // "ad_personalization" = "0" and "ad_user_data" = "0".
    const auto addOption = [&sharing](const char* key, bool value) {
        sharing.granularOptions.push_back({"google_dma", key, value ? "1" : "0"});
    };
    addOption("eea", consentInfo.IsEuropeArea);
    addOption("ad_personalization", consentInfo.IsPersonalized);
    addOption("ad_user_data", consentInfo.IsPersonalized);

    Service<IAttribution>().TrackThirdPartySharing(sharing);
    Message::Log(Tag::Adjust, "Consent Updated!");
}

void ApplovinConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    // Both switches come from the one personalisation flag and are always opposites: a refusal
    // sets "do not sell" to true and consent to false. The European flag plays no part here.
    Service<IMediation>().SetDoNotSell(!consentInfo.IsPersonalized);
    Service<IMediation>().SetHasUserConsent(consentInfo.IsPersonalized);
    Message::Log(Tag::Applovin, fmt::format("DoNotSell : {0}", Format::Bool(!consentInfo.IsPersonalized)));
    Message::Log(Tag::Applovin, fmt::format("HasUserConsent : {0}", Format::Bool(consentInfo.IsPersonalized)));
}

void FirebaseConsentSettings::ApplySettings(ConsentInfo consentInfo) {
    // This status covers ad user data and ad personalisation only. The two storage types below are
    // sent as granted whatever the user has answered.
    const ConsentStatus status = consentInfo.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
    Message::Log(Tag::Firebase, fmt::format("Consent Status: {0}", NameOf(status)));

    const std::pair<ConsentType, ConsentStatus> consent[] = {
        {ConsentType::AnalyticsStorage, ConsentStatus::Granted},
        {ConsentType::AdStorage, ConsentStatus::Granted},
        {ConsentType::AdUserData, status},
        {ConsentType::AdPersonalization, status},
    };
    Service<IEventAnalytics>().SetConsent(consent);
}

}  // namespace vantor
