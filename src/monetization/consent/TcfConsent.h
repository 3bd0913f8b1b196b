#pragma once

#include "services/ServiceError.h"

namespace vantor {

/// The TCF check: turns what the consent SDK has stored into the package's `ConsentEuropeanArea` and
/// `PersonalizedAds`. No answer counts as a refusal. Safe on any thread.
void UpdateAdServingMode();

/// The TCF check, followed on the main thread by an update of all consent services. Safe on any thread.
void UpdateAdServingModeAndServices();

/// What follows the privacy options: unless they have failed the answer is passed on, and then `onComplete` is told.
Completion AfterPrivacyOptions(Completion onComplete);

}  // namespace vantor
