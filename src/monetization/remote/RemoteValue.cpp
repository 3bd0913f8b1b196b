/*
 * Converts remote values to text and back, with the type held by `zero` choosing the parser. Parse
 * reports a mismatch as an empty optional, which FromRemoteText turns into the exception that the
 * backends catch.
 */
#include "monetization/remote/RemoteValue.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Format.h"
#include "monetization/support/InvariantText.h"

namespace vantor {

namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Only the two words are accepted, in any case: "TRUE" reads as true, while "1" is a
        // mismatch.
        for (const bool value : {true, false}) {
            if (EqualsIgnoringCase(TrimBlanks(text), Format::Bool(value))) return value;
        }
        return std::nullopt;
    } else {
        return ParseInvariant<T>(text);
    }
}

}  // namespace

std::string ToRemoteText(const RemoteVariant& value) {
    // Handled apart because fmt would write "true" in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return std::string(Format::Bool(*flag));
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

RemoteVariant FromRemoteText(std::string_view text, const RemoteVariant& zero) {
    if (text.empty()) return zero;
    return std::visit(
        [text]<class T>(const T&) -> RemoteVariant {
            if (std::optional<T> value = Parse<T>(text)) return std::move(*value);
            throw std::invalid_argument(fmt::format("'{}' is not a value of the type asked for", text));
        },
        zero);
}

}  // namespace vantor
