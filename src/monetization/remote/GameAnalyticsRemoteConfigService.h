#pragma once

#include "monetization/remote/BaseRemoteConfigService.h"

namespace vantor {

/// The live backend, over `IGameAnalytics`. It signals success at most once, and never a failure.
class GameAnalyticsRemoteConfigService final : public BaseRemoteConfigService {
public:
    GameAnalyticsRemoteConfigService() : BaseRemoteConfigService(Tag::GameAnalytics) {}

    void Initialize() override;

private:
    RemoteValue<RemoteVariant> Lookup(std::string_view key, const RemoteVariant& zero) const override;
    void OnReady();

    Subscription _updates = Subscription::None;
    bool _signalled = false;
};

}  // namespace vantor
