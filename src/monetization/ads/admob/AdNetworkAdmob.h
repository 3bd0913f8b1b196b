#pragma once

#include "monetization/ads/AdNetworkController.h"

namespace vantor {

/// Starts the mobile-ads SDK, which has its app id from the app's build settings.
class AdNetworkAdmob final : public IAdNetworkService {
public:
    void Initialize(const std::string& appID, std::function<void()> onInitialized) override;

private:
    static void SetConfigurations();
    void HandleInitCompleteAction() const;

    std::function<void()> callback;
};

}  // namespace vantor
