#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace vantor {

/// The player's saved state: one flat JSON object in `preferences.json`. Safe on any thread.
///
/// Integers, floats and texts keep their kind, and a value of another kind than the one asked for reads as absent.
/// A damaged file is kept aside, and the last good copy takes its place; so it does for a missing file. Anything but a
/// regular file in its place (a folder, a pipe) is moved aside unopened.
class PreferenceStore {
public:
    explicit PreferenceStore(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    /// Has the store written at the end of this frame, so that all that the frame changed lands together.
    void Save();

    /// Writes the store if `Save` asked for it. A failed write is logged and tried again a little later.
    void Flush();

    /// Writes whatever has changed, asked for or not.
    void FlushNow();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool Read(const std::filesystem::path& file);
    std::string SetAside(bool regular, const std::filesystem::path& aside) const;  // says what became of the file
    void Write();

    std::filesystem::path _file;
    std::filesystem::path _backup;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _saveWanted = false;
    int _flushesUntilRetry = 0;
};

/// The running app's preferences.
PreferenceStore& Prefs();

}  // namespace vantor
