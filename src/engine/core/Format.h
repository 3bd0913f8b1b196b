#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

/// Numbers as players and logs read them, the same in every locale. Halves round away from zero.
namespace Format {

/// Groups of three and no decimals: "12,500".
std::string N0(std::int64_t value);

/// A fixed number of decimals: "0.50" for two.
std::string Fixed(double value, int decimals);

/// A fraction as a whole percentage: "87%".
std::string P0(double fraction);

constexpr std::string_view Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace Format

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vantor
