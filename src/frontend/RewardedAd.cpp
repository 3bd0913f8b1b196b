/*
 * Turns a request for a reward into a rewarded video, or into a toast when no video is available.
 */
#include "frontend/RewardedAd.h"

#include "monetization/MonetizationServices.h"
#include "monetization/support/MobileToast.h"

namespace vantor::RewardedAd {

bool Offer(const std::string& placement, Handle<Tracked> owner, std::function<void()> onRewarded) {
    if (!MonetizationServices::Ads::HasRewarded()) {
        MobileToast::Show("No ad available. Please try again later.", false);
        return false;
    }
    MonetizationServices::Ads::ShowRewarded(
        [owner, onRewarded = std::move(onRewarded)] {
            if (owner) onRewarded();
        },
        placement);
    // True means that the video was requested, not that the reward was earned.
    return true;
}

}  // namespace vantor::RewardedAd
