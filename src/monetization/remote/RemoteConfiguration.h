#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace vantor {

/// The settings that the publisher tunes remotely, through the JSON text of the key "AdsSettings".
class RemoteConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string ToJson() const;

    /// Takes over the members of a JSON object that name a field. Empty text changes nothing. Malformed text, and a
    /// member of the wrong kind, are logged and leave the fields as they were.
    void Overwrite(std::string_view json);

    bool ShowInternetPopup = true;
    bool UseAdmobCollapsible = true;
    bool DelayInterstitialOnRewardedAd = true;
    bool DisableMaxOn2GBDevices = true;
    int NextInterstitialDelay = 10;  // seconds
    int RateUsAfterLevel = 5;        // the level's number within its world
    int FirstInterAd = 5;            // the first level of the game that an interstitial may follow
    bool showBanner = true;
    bool showInter = true;
    bool showAppOpen = true;
};

}  // namespace vantor
