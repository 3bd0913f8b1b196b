#pragma once

#include "services/ServiceError.h"

namespace vantor {

/// The TCF check: turns what the consent SDK has stored into the package's `ConsentEuropeanArea` and
/// `PersonalizedAds`. No answer counts as a refusal. Safe on any thread.
void UpdateAdServingMode();

/// The TCF check, followed on the main thread by an update of all consent services. Safe on any thread.
void UpdateAdServingModeAndServices();

/// Shows the privacy options and, unless that fails, passes the answer on. `onComplete` runs on the SDK's thread.
void ShowPrivacyOptionsInPlace(Completion onComplete);

}  // namespace vantor
