/*
 * Holds the backend and the settings object in one application state and refills the settings from
 * the backend's JSON text. Reading Configuration before Initialize works, because the first use of
 * the state creates the backend and the first read builds the settings from whatever the lookup
 * gives.
 */
#include "monetization/remote/RemoteConfigManager.h"

#include <memory>

#include "engine/core/AppState.h"
#include "monetization/remote/GameAnalyticsRemoteConfigService.h"

namespace vantor {

namespace {

struct RemoteState {
    std::unique_ptr<BaseRemoteConfigService> remoteConfig = std::make_unique<GameAnalyticsRemoteConfigService>();
    std::unique_ptr<RemoteConfiguration> m_Configuration;
};

}  // namespace

RemoteConfiguration& RemoteConfigManager::Configuration() {
    auto& state = AppState<RemoteState>();
    if (!state.m_Configuration) CreateAndUpdateConfig();
    return *state.m_Configuration;
}

void RemoteConfigManager::Initialize() {
    // Subscribed before the backend starts, since it may signal from within its Initialize. The
    // success flag is ignored: a failed fetch also rereads the settings.
    OnFetchCompleteWithSuccess().Subscribe(&Backend(), [](bool, const std::string&) { CreateAndUpdateConfig(); });
    Backend().Initialize();
}

BaseRemoteConfigService& RemoteConfigManager::Backend() {
    return *AppState<RemoteState>().remoteConfig;
}

void RemoteConfigManager::AddOrUpdateValue(std::string_view key, RemoteVariant value) {
    Backend().AddOrUpdateValue(key, std::move(value));
}

Event<>& RemoteConfigManager::OnFetchComplete() {
    return Backend().OnFetchComplete;
}

Event<bool, const std::string&>& RemoteConfigManager::OnFetchCompleteWithSuccess() {
    return Backend().OnFetchCompleteWithSuccess;
}

void RemoteConfigManager::CreateAndUpdateConfig() {
    auto& configuration = AppState<RemoteState>().m_Configuration;
    if (!configuration) configuration = std::make_unique<RemoteConfiguration>();
    configuration->Overwrite(GetRemoteValue<std::string>(REMOTE_KEY).Value);
    Message::LogUntagged("Value" + configuration->ToJson());
}

void RemoteConfigManager::Dispose() {
    // Puts a new backend in place at once. References obtained earlier from Configuration, Backend
    // or the events dangle after this.
    AppState<RemoteState>() = {};
}

}  // namespace vantor
