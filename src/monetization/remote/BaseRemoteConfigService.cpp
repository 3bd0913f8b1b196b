/*
 * Keeps the defaults as text behind a mutex and converts them only when they are read. The
 * backends build their lookups on DefaultText and DefaultAs and report through Logged. Since text
 * is stored, a default added as the int 20 can also be read as the string "20".
 */
#include "monetization/remote/BaseRemoteConfigService.h"

#include <stdexcept>

#include "engine/core/Enum.h"

namespace vantor {

void BaseRemoteConfigService::AddOrUpdateValue(std::string_view key, RemoteVariant value) {
    const std::lock_guard lock(_mutex);
    const bool added = defaults.insert_or_assign(std::string(key), ToRemoteText(value)).second;
    if (added) {
        Message::Log(_tag, fmt::format("RemoteKey Added : {}", key));
    } else {
        Message::LogWarning(_tag, fmt::format("RemoteKey Updated : {}", key));
    }
}

// Returns a copy, which stays valid after the lock is released. No value means an unregistered
// key, unlike a default that is empty text.
std::optional<std::string> BaseRemoteConfigService::DefaultText(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    const auto entry = defaults.find(key);
    if (entry == defaults.end()) return std::nullopt;
    return entry->second;
}

IRemoteConfigSdk::Values BaseRemoteConfigService::DefaultTexts() const {
    const std::lock_guard lock(_mutex);
    return defaults;
}

RemoteVariant BaseRemoteConfigService::DefaultAs(std::string_view key, const RemoteVariant& zero) const {
    try {
        return FromRemoteText(DefaultText(key).value_or(""), zero);
    } catch (const std::invalid_argument&) {
        return zero;
    }
}

RemoteValue<RemoteVariant> BaseRemoteConfigService::Logged(std::string_view prefix, std::string_view key,
                                                           RemoteValue<RemoteVariant> found) const {
    Message::Log(_tag, std::string(prefix) + fmt::format("RemoteValue of key '{0}' is '{1}' with source '{2}'", key,
                                                         ToRemoteText(found.Value), NameOf(found.Source)));
    return found;
}

}  // namespace vantor
