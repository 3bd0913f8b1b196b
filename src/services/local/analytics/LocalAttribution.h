#pragma once

#include "services/Attribution.h"
#include "services/local/LocalService.h"

namespace vantor {

class LocalAttribution final : public IAttribution, public ThreadedLocalService {
public:
    explicit LocalAttribution(LocalBackend& backend) : ThreadedLocalService(backend, "Attribution") {}

    /// Finds every install to be organic. The token stays out of the journal.
    void Start(AttributionSettings settings) override;
    void TrackAdRevenue(const AttributedAdRevenue& revenue) override;
    void TrackThirdPartySharing(const ThirdPartySharing& sharing) override;
};

}  // namespace vantor
