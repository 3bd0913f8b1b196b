#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "monetization/remote/RemoteValue.h"
#include "monetization/support/Message.h"

namespace vantor {

/// A source of remote values, and the defaults that stand in for them. Lookups are safe on any thread; all else is for
/// the main one, where the events are raised too.
class BaseRemoteConfigService : public Tracked {
public:
    virtual void Initialize() = 0;

    /// Registers the default of a key, or replaces it.
    virtual void AddOrUpdateValue(std::string_view key, RemoteVariant value);

    /// `T` is one of the types of `RemoteVariant`. Each lookup is logged.
    template <class T>
    RemoteValue<T> GetRemoteValue(std::string_view key) const {
        RemoteValue<RemoteVariant> found = Lookup(key, T{});
        return {std::get<T>(std::move(found.Value)), found.Source};
    }

    Event<> OnFetchComplete;
    Event<bool, const std::string&> OnFetchCompleteWithSuccess;

protected:
    explicit BaseRemoteConfigService(Tag tag) : _tag(tag) {}

    /// The value of the key, of the same type as `zero`.
    virtual RemoteValue<RemoteVariant> Lookup(std::string_view key, const RemoteVariant& zero) const = 0;

    std::optional<std::string> DefaultText(std::string_view key) const;
    IRemoteConfigSdk::Values DefaultTexts() const;

    /// The key's default as the type of `zero`; `zero` when it has none that converts.
    RemoteVariant DefaultAs(std::string_view key, const RemoteVariant& zero) const;

    /// Logs what a lookup found, after `prefix`, and returns it.
    RemoteValue<RemoteVariant> Logged(std::string_view prefix, std::string_view key,
                                      RemoteValue<RemoteVariant> found) const;

    void InvokeOnFetchComplete() { OnFetchComplete.Raise(); }
    void InvokeOnFetchCompleteWithhSuccess(bool success, const std::string& message) {
        OnFetchCompleteWithSuccess.Raise(success, message);
    }

private:
    Tag _tag;
    mutable std::mutex _mutex;
    IRemoteConfigSdk::Values defaults;
};

}  // namespace vantor
