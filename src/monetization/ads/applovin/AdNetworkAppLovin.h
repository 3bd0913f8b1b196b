#pragma once

#include "monetization/ads/AdNetworkController.h"
#include "services/Mediation.h"

namespace vantor {

/// Starts the mediation SDK, which has its key from its own settings. On a device with little memory it declines to,
/// if the remote settings say so.
class AdNetworkAppLovin final : public IAdNetworkService {
public:
    void Initialize(const std::string& appID, std::function<void()> onInitialized) override;

private:
    void OnSdkInitialized(const MediationStatus& status) const;

    std::function<void()> callback;
};

}  // namespace vantor
