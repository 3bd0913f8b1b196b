#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/PreferenceStore.h"
#include "monetization/support/InvariantText.h"

namespace vantor {

/// What the package remembers from one run to the next.
namespace MonetizationPreferences {

/// One typed value in the preference store, which it never asks to be written.
///
/// A bool is kept as the integer 1 or 0, and a 64-bit integer as its decimal text. Types other than those, `int`,
/// `float` and `std::string` cannot be set.
template <class T>
class Preferences {
public:
    /// `key` must outlive the handle.
    constexpr Preferences(std::string_view key, T defaultValue) : Key(key), DefaultValue(std::move(defaultValue)) {}

    /// The default while the key is absent, and the type's zero when the entry is of another kind.
    T Get() const {
        if (!Prefs().HasKey(Key)) return DefaultValue;
        if constexpr (IS<bool>) return Prefs().GetInt(Key) > 0;
        if constexpr (IS<int>) return Prefs().GetInt(Key);
        if constexpr (IS<float>) return Prefs().GetFloat(Key);
        if constexpr (IS<std::string>) return Prefs().GetString(Key);
        if constexpr (IS<std::int64_t>) return ParseInvariant<T>(Prefs().GetString(Key)).value_or(0);
        return T{};
    }

    void Set([[maybe_unused]] const T& value) const {
        if constexpr (IS<bool> || IS<int>) Prefs().SetInt(Key, static_cast<int>(value));
        if constexpr (IS<float>) Prefs().SetFloat(Key, value);
        if constexpr (IS<std::string>) Prefs().SetString(Key, value);
        if constexpr (IS<std::int64_t>) Prefs().SetString(Key, std::to_string(value));
    }

private:
    template <class U>
    static constexpr bool IS = std::is_same_v<T, U>;

    std::string_view Key;
    T DefaultValue;
};

/// The privacy policy has been accepted.
inline constexpr Preferences<bool> PrivacyPolicy{"ZelvoPrefs_PrivacyPolicy", false};

/// The consent SDK says that the GDPR applies.
inline constexpr Preferences<bool> ConsentEuropeanArea{"ZelvoPrefs_ConsentEuropeanArea", false};

/// The starts of the app, this one included.
inline constexpr Preferences<int> SessionCount{"ZelvoPrefs_SessionCount", 0};

/// Raised by the game each time it advances past a level.
inline constexpr Preferences<int> TotalLevelsCompleted{"ZelvoPrefs_TotalLevelsCompleted", 0};

/// A consent flow has ended, with whatever result.
inline constexpr Preferences<bool> HasUserConsent_UMP{"ZelvoPrefs_HasUserConsent_UMP", false};

/// The purposes that personalised ads need are consented to, or need no consent here.
inline constexpr Preferences<bool> PersonalizedAds{"ZelvoPrefs_PersonalizedAds", true};

}  // namespace MonetizationPreferences

}  // namespace vantor
