#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "monetization/consent/ConsentSettings.h"
#include "monetization/consent/UMPService.h"

namespace vantor {

/// Runs the consent flow, and keeps every SDK told of the stored consent. Main thread only.
namespace ConsentManager {

/// The live flow.
IAdvanceUMPService& UMP();

/// Waits for the network, however long that takes, and ends once the flow has been started. Results come later.
Routine InitializeAsync(UMPResultHandler onComplete);
Routine InitializeAsync(UMPTextHandler onComplete);

/// Applies the stored consent to the service now, and again at each `UpdateAllServices`.
void AddAndUpdateConsentService(std::unique_ptr<IConsentSettingsService> service);
void UpdateAllServices();

/// Forgets the services.
void Dispose();

}  // namespace ConsentManager

}  // namespace vantor
