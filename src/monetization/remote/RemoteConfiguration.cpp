/*
 * Moves the settings to and from JSON by way of a single list of names and fields. Describing,
 * writing and reading all walk that list, and reading checks each member on its own, so one bad
 * member does not stop the others.
 */
#include "monetization/remote/RemoteConfiguration.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "monetization/support/Message.h"

namespace vantor {

namespace {

// A field missing from this list is neither described, written nor read. The names are the JSON
// keys, and a field of a new type also needs its own Fits.
void ForEachField(auto& configuration, auto&& visit) {
    visit("ShowInternetPopup", configuration.ShowInternetPopup);
    visit("UseAdmobCollapsible", configuration.UseAdmobCollapsible);
    visit("DelayInterstitialOnRewardedAd", configuration.DelayInterstitialOnRewardedAd);
    visit("DisableMaxOn2GBDevices", configuration.DisableMaxOn2GBDevices);
    visit("NextInterstitialDelay", configuration.NextInterstitialDelay);
    visit("RateUsAfterLevel", configuration.RateUsAfterLevel);
    visit("FirstInterAd", configuration.FirstInterAd);
    visit("showBanner", configuration.showBanner);
    visit("showInter", configuration.showInter);
    visit("showAppOpen", configuration.showAppOpen);
}

bool Fits(const Json& member, bool /*field*/) {
    return member.is_boolean();
}

// Checks the number as a double before it is narrowed to int. 5 and 5.0 fit; 5.5 and 3000000000 do
// not.
bool Fits(const Json& member, int /*field*/) {
    if (!member.is_number()) return false;
    const double number = member.get<double>();
    return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
}

}  // namespace

void RemoteConfiguration::Describe(Fields& fields) {
    ForEachField(*this, fields);
}

std::string RemoteConfiguration::ToJson() const {
    Json json;
    ForEachField(*this, [&json](const char* name, auto field) { json[name] = field; });
    return json.dump();
}

void RemoteConfiguration::Overwrite(std::string_view json) {
    if (json.empty()) return;
    const Json settings = ParseUntrustedObject(json);
    if (!settings.is_object()) {
        Message::LogError(Tag::SDK, "The remote settings are not a JSON object and are ignored.");
        return;
    }
    ForEachField(*this, [&settings]<class T>(const char* name, T& field) {
        const auto member = settings.find(name);
        // An absent member keeps the current value, not the initial one: a delay set to 30 by an
        // earlier text stays 30.
        if (member == settings.end()) return;
        if (Fits(*member, field)) {
            field = member->template get<T>();
        } else {
            Message::LogWarning(Tag::SDK, fmt::format("The remote setting '{}' is of the wrong kind.", name));
        }
    });
}

}  // namespace vantor
