#pragma once

#include "monetization/remote/BaseRemoteConfigService.h"

namespace vantor {

/// The alternative backend, over `IRemoteConfigSdk`. A lookup tries the SDK, then the default, then the type's zero.
class FirebaseRemoteConfigService final : public BaseRemoteConfigService {
public:
    FirebaseRemoteConfigService() : BaseRemoteConfigService(Tag::Firebase) {}

    /// Hands the defaults to the SDK, fetches and activates.
    void Initialize() override;
    void AddOrUpdateValue(std::string_view key, RemoteVariant value) override;

private:
    RemoteValue<RemoteVariant> Lookup(std::string_view key, const RemoteVariant& zero) const override;

    /// A callback that runs `step` on the main thread, if this backend is still there.
    template <class... Args>
    auto Then(void (FirebaseRemoteConfigService::*step)(Args...));

    void Fetch();
    void OnFetched(bool completed);
    void OnActivated();
    void ReportFailure(const std::string& message);
};

}  // namespace vantor
