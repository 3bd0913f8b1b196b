/*
 * Turns numbers into text and compares ASCII text without consulting the locale; percentages go
 * through the fixed-decimal path and so share its rounding.
 */
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vantor {

std::string Format::N0(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that positions still to come do not shift: in -1234567 commas go in
    // at 5, then at 2, giving -1,234,567.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

std::string Format::Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // A small negative such as -0.001 rounds to negative zero, which would print as "-0.00"; it
    // equals 0, so it is replaced.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Format::P0(double fraction) {
    return Fixed(fraction * 100, 0) + "%";
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace vantor
