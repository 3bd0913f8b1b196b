#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace vantor {

constexpr std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

/// Reads a number written with a decimal point, whatever the device's locale. Blanks around it and a plus sign are
/// allowed. Nothing for any other text, or for a number that `T` cannot hold.
template <class T>
std::optional<T> ParseInvariant(std::string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace vantor
