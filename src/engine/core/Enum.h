#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vantor {

template <class T>
concept Enumeration = std::is_enum_v<T>;

namespace detail {

inline constexpr int ENUM_VALUE_LIMIT = 32;

// The compiler spells a named value "... = ns::Type::Name]" and an unnamed one "... = (ns::Type)7]".
template <auto VALUE>
constexpr auto SpellEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... VALUES>
constexpr auto SpellEnumerators(std::integer_sequence<int, VALUES...>) {
    return std::array{SpellEnumerator<static_cast<E>(VALUES)>()...};
}

template <class E>
inline constexpr auto ENUM_NAMES = SpellEnumerators<E>(std::make_integer_sequence<int, ENUM_VALUE_LIMIT>());

}  // namespace detail

/// The names of an `enum class`, indexed by value (0 to 31); empty where a value has none.
template <Enumeration E>
constexpr std::span<const std::string_view> NamesOf() {
    return detail::ENUM_NAMES<E>;
}

/// The enumerator's name as the source spells it, which is also how logs and data files spell it.
template <Enumeration E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < NamesOf<E>().size() ? NamesOf<E>()[index] : std::string_view();
}

}  // namespace vantor
