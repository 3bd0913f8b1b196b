#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "services/RemoteConfigSdk.h"

namespace vantor {

enum class FetchSource {
    StaticValue,   // the key has neither a remote value nor a default
    RemoteValue,   // the service is ready and says something else than the default
    DefaultValue,  // the registered default stands
};

template <class T>
struct RemoteValue {
    RemoteValue(T value, FetchSource source) : Value(std::move(value)), Source(source) {}
    RemoteValue(T value, RemoteValueSource source) : RemoteValue(std::move(value), static_cast<FetchSource>(source)) {}

    T Value;
    FetchSource Source;
};

/// A value of any of the types that a remote key may have.
using RemoteVariant = std::variant<bool, int, std::int64_t, float, double, std::string>;

/// "True", "20", "0.15": the same in every locale.
std::string ToRemoteText(const RemoteVariant& value);

/// Reads `text` as the type of `zero`, which is also the result for an empty text. Throws `std::invalid_argument`.
RemoteVariant FromRemoteText(std::string_view text, const RemoteVariant& zero);

}  // namespace vantor
