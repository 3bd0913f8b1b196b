#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"

/// The one way in which the front end trades a video for a reward.
namespace vantor::RewardedAd {

/// Shows a rewarded advertisement; when none is ready, says so in a toast and returns false.
///
/// `onRewarded` runs only if the player earns the reward, and only while `owner` still exists.
bool Offer(const std::string& placement, Handle<Tracked> owner, std::function<void()> onRewarded);

}  // namespace vantor::RewardedAd
