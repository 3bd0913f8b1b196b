/*
 * Runs one endless routine that waits, counts down on screen and asks the ads facade for an
 * interstitial. Enabling the component starts that routine and disabling it stops it; the panel
 * check is made before, during and after the countdown.
 */
#include "monetization/ads/components/RepeatingIntersitial.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "monetization/MonetizationServices.h"

namespace vantor {

void RepeatingIntersitial::Describe(Fields& fields) {
    fields("placement", placement)("showCounterTime", showCounterTime)("NotShowOnPanels", NotShowOnPanels);
    fields.Required("AdCounter", AdCounter).Required("AdCounterText", AdCounterText);
}

void RepeatingIntersitial::OnCreate() {
    BecomeInstance(Duplicate::TakeOver);
}

void RepeatingIntersitial::StartShowingAd(bool status) {
    // A routine stopped in mid-countdown never reaches its own line that hides the counter, so the
    // counter is hidden here.
    showAd.Stop();
    if (AdCounter) AdCounter->SetActive(false);
    if (status && Object().IsActiveInHierarchy()) showAd = Start(Repeat());
}

Routine RepeatingIntersitial::Repeat() {
    RepeatInterstitialTime = RemoteConfigManager::Configuration().NextInterstitialDelay;
    while (true) {
        // The countdown is part of the delay: with a delay of 30 and a counter of 5 it waits 25
        // seconds, then counts 5 to 1. An active panel costs the whole turn, and the wait begins
        // again.
        co_await RealSeconds(static_cast<float>(RepeatInterstitialTime) - static_cast<float>(showCounterTime));
        if (IsPanelActive()) continue;

        AdCounter->SetActive(true);
        co_await CountDown();
        // A panel that opens during the countdown ends it early, so this second check is what
        // keeps the ad from showing over it.
        if (!IsPanelActive()) ShowAdOnly();
        AdCounter->SetActive(false);
    }
}

Routine RepeatingIntersitial::CountDown() {
    for (int counter = showCounterTime; counter > 0 && !IsPanelActive(); --counter) {
        AdCounterText->SetText(fmt::format("AD BREAK IN {}s", counter));
        co_await RealSeconds(1);
    }
}

void RepeatingIntersitial::ShowAdOnly() const {
    if (!MonetizationServices::Ads::HasInterstitial()) return;
    MonetizationServices::Ads::ResetInterstitialTime();
    MonetizationServices::Ads::ShowInterstitial(placement);
}

bool RepeatingIntersitial::IsPanelActive() const {
    return std::ranges::any_of(NotShowOnPanels, [](auto panel) { return panel && panel->IsActiveSelf(); });
}

}  // namespace vantor
