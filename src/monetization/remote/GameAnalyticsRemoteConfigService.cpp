/*
 * Reads values from GameAnalytics and signals once when they are ready. Initialize reaches OnReady
 * either through the SDK's update event or directly, if the SDK was ready already. Lookup works
 * before that too, and without an SDK it answers from the defaults.
 */
#include "monetization/remote/GameAnalyticsRemoteConfigService.h"

#include <stdexcept>

#include "engine/core/AppState.h"
#include "monetization/support/SdkCallback.h"
#include "services/GameAnalytics.h"

namespace vantor {

void GameAnalyticsRemoteConfigService::Initialize() {
    Message::LogUntagged("Enabling GameAnalytics RemoteConfig");
    auto* sdk = FindService<IGameAnalytics>();
    if (!sdk) return;

    // Subscribing first leaves no moment in which the SDK's thread could become ready unnoticed.
    _updates = sdk->OnRemoteConfigsUpdated().Subscribe(SdkCallback::OnMainThread([self = Handle(this)] {
        if (self) self->OnReady();
    }));
    if (sdk->IsRemoteConfigsReady()) OnReady();
}

void GameAnalyticsRemoteConfigService::OnReady() {
    Service<IGameAnalytics>().OnRemoteConfigsUpdated().Unsubscribe(_updates);
    // Both paths can get here, as a callback may already be on its way to the main thread when
    // Initialize calls directly. The flag lets only the first one signal.
    if (std::exchange(_signalled, true)) return;

    const std::string message = "GameAnalytics RemoteConfigs are ready for use.";
    Message::LogUntagged(message);
    InvokeOnFetchCompleteWithhSuccess(true, message);
}

RemoteValue<RemoteVariant> GameAnalyticsRemoteConfigService::Lookup(std::string_view key,
                                                                    const RemoteVariant& zero) const {
    const auto* sdk = FindService<IGameAnalytics>();
    const std::optional<std::string> registered = DefaultText(key);
    const std::string defaultText = registered.value_or("");
    const std::string raw = sdk ? sdk->GetRemoteConfigsValue(key, defaultText) : defaultText;

    FetchSource source = registered ? FetchSource::DefaultValue : FetchSource::StaticValue;
    // The source is inferred by comparing texts. With the default "20", a raw "25" counts as
    // remote once the SDK is ready, while a remote "20" is still reported as the default.
    if (sdk && sdk->IsRemoteConfigsReady() && raw != defaultText) source = FetchSource::RemoteValue;

    try {
        return Logged("", key, {FromRemoteText(raw, zero), source});
    } catch (const std::invalid_argument& exception) {
        Message::LogError(Tag::GameAnalytics,
                          fmt::format("RemoteValue of key '{}' failed to convert raw value '{}'!", key, raw));
        Message::LogException(Tag::GameAnalytics, exception);
        return {DefaultAs(key, zero), FetchSource::DefaultValue};
    }
}

}  // namespace vantor
