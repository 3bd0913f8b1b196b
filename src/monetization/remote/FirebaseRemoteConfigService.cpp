/*
 * Runs the SDK's setup as a chain of callbacks on the main thread: defaults, fetch, activation.
 * Each step starts the next through Then, and ReportFailure ends the chain early. Both outcomes
 * raise OnFetchCompleteWithSuccess, but only success raises OnFetchComplete. Lookup does not wait
 * for the chain.
 */
#include "monetization/remote/FirebaseRemoteConfigService.h"

#include "engine/core/AppState.h"
#include "engine/core/Enum.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/support/SdkCallback.h"

namespace vantor {

// The handle is tested when the callback runs, not when it is made, because the backend may be
// disposed of in between. The deduced return type needs this body ahead of its first use, so keep
// it above Initialize.
template <class... Args>
auto FirebaseRemoteConfigService::Then(void (FirebaseRemoteConfigService::*step)(Args...)) {
    return SdkCallback::OnMainThread([self = Handle(this), step](Args... args) {
        if (self) (self.Get()->*step)(args...);
    });
}

void FirebaseRemoteConfigService::Initialize() {
    Message::LogUntagged("Enabling firebase RemoteConfig");
    // Hands over a copy of the defaults registered so far, so keys should be added before this
    // call.
    Service<IRemoteConfigSdk>().SetDefaults(DefaultTexts(), Then(&FirebaseRemoteConfigService::Fetch));
}

void FirebaseRemoteConfigService::AddOrUpdateValue(std::string_view key, RemoteVariant value) {
    BaseRemoteConfigService::AddOrUpdateValue(key, std::move(value));
    Message::LogUntagged(fmt::format("defaults length {}", DefaultTexts().size()));
}

void FirebaseRemoteConfigService::Fetch() {
    Message::LogUntagged("RemoteConfig Fetching remote data...");
    Service<IRemoteConfigSdk>().Fetch(0, Then(&FirebaseRemoteConfigService::OnFetched));
}

void FirebaseRemoteConfigService::OnFetched(bool completed) {
    auto& sdk = Service<IRemoteConfigSdk>();
    const LastFetchStatus status = sdk.LastFetch().status;
    if (!completed) {
        ReportFailure("RemoteConfig Retrieval hasn't finished.");
    } else if (status != LastFetchStatus::Success) {
        ReportFailure(
            fmt::format("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : {0}", NameOf(status)));
    } else {
        // Fetched values take effect only once activated, so the success events wait for
        // OnActivated.
        sdk.Activate(Then(&FirebaseRemoteConfigService::OnActivated));
    }
}

void FirebaseRemoteConfigService::OnActivated() {
    const std::string message = fmt::format("RemoteConfig data loaded and ready for use. Last fetch time {0}.",
                                            Service<IRemoteConfigSdk>().LastFetch().time);
    Message::LogUntagged(message);
    InvokeOnFetchComplete();
    InvokeOnFetchCompleteWithhSuccess(true, message);
}

void FirebaseRemoteConfigService::ReportFailure(const std::string& message) {
    Message::LogUntagged(message, LogLevel::Warning);
    InvokeOnFetchCompleteWithhSuccess(false, message);
}

RemoteValue<RemoteVariant> FirebaseRemoteConfigService::Lookup(std::string_view key, const RemoteVariant& zero) const {
    if (FirebaseAnalyticsNetwork::DependenciesAvailable()) {
        try {
            const RemoteConfigEntry entry = Service<IRemoteConfigSdk>().GetValue(key);
            // Text that does not convert throws here and is handled like an SDK failure: "abc" for
            // an int key with the default 20 is logged as an error, and the lookup goes on to
            // return 20 as "2nd".
            return Logged("1st ", key, {FromRemoteText(entry.text, zero), entry.source});
        } catch (const std::exception& exception) {
            Message::LogError(Tag::Firebase, fmt::format("1st RemoteValue of key '{}' failed!", key));
            Message::LogException(Tag::Firebase, exception);
        }
    }
    if (DefaultText(key)) return Logged("2nd ", key, {DefaultAs(key, zero), FetchSource::DefaultValue});
    return Logged("3rd ", key, {zero, FetchSource::StaticValue});
}

}  // namespace vantor
