/*
 * Keeps typed preferences in memory and stores them as JSON in a main file and a backup.
 * Construction loads the main file or, failing that, the backup. Setters change only the map and
 * mark it as changed; Save then requests a write, which a later Flush carries out, while FlushNow
 * writes at once. One mutex guards the map and the write state; the public methods take it, and it
 * stays held during file writes.
 */
#include "engine/core/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vantor {
namespace {

constexpr int FLUSHES_BETWEEN_RETRIES = 120;

// With floats as floats, 0.15 is written as such and not as the nearest double's seventeen digits.
using StoredJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

template <class T>
T Saturated(double value) {
    // Converting an out-of-range double to int is undefined, so it is clamped first: 3000000000
    // becomes 2147483647. For floats, min() would be the smallest positive value, hence lowest().
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : _file(folder / "preferences.json"), _backup(folder / "preferences.backup.json") {
    std::error_code ignored;  // a folder that cannot be used shows itself at the first write
    std::filesystem::create_directories(folder, ignored);
    const std::string name = _file.filename().string();
    const auto kind = std::filesystem::status(_file, ignored).type();  // a dangling link reads as missing
    if (kind == std::filesystem::file_type::not_found) {
        // With neither file present this is a first start: the store stays empty and nothing is
        // logged.
        if (!Read(_backup)) return;
        Log::Warning("[Preferences] {} is missing; using the last good copy.", name);
        // Both flags are needed to restore the main file at a coming flush: Write does nothing
        // while `_changed` is false, and Flush does not call it until a save is wanted.
        _changed = _saveWanted = true;
        return;
    }
    if (Read(_file)) return;

    // Must come before the flags below are set, since the write they request replaces the damaged
    // file.
    const std::string what = SetAside(kind == std::filesystem::file_type::regular, folder / "preferences.damaged.json");
    Log::Warning("[Preferences] {} {}; {}.", name, what,
                 Read(_backup) ? "using the last good copy" : "starting afresh");
    _changed = _saveWanted = true;
}

std::string PreferenceStore::SetAside(bool regular, const std::filesystem::path& aside) const {
    const std::string asideName = aside.filename().string();
    std::error_code error;
    if (regular) {
        // Kept in place too: the next write replaces it.
        std::filesystem::copy_file(_file, aside, std::filesystem::copy_options::overwrite_existing, error);
        return error ? "is damaged, and could not be kept: " + error.message()
                     : "is damaged and was kept as " + asideName;
    }
    // Anything else, such as a folder that would fail every write, is moved out of the way unopened.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(aside, error))) {
        std::filesystem::remove(aside, error);
    }
    std::filesystem::rename(_file, aside, error);
    return error ? "is not a regular file and could not be moved aside: " + error.message()
                 : "is not a regular file and was moved aside as " + asideName;
}

bool PreferenceStore::Read(const std::filesystem::path& file) {
    // An unreadable file is parsed as empty text. With exceptions turned off, invalid JSON gives a
    // discarded value, which is not an object, so a failed read leaves `_values` untouched.
    const auto stored = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!stored.is_object()) return false;
    for (const auto& [key, value] : stored.items()) {
        // The JSON number's kind decides the stored type. Booleans, nulls and nested values match
        // none of these tests and are skipped.
        if (value.is_number_integer()) _values[key] = Saturated<int>(value.get<double>());
        if (value.is_number_float()) _values[key] = Saturated<float>(value.get<double>());
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
    return true;
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _values.find(key);
    // A value stored under another type counts as absent: asking for a float where an int is
    // stored returns the fallback, without conversion.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    return _values.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON cannot express NaN or infinity; they would be written as null and skipped at the next
    // load. Infinities become the largest finite float of their sign.
    Set(key, std::isnan(value) ? 0.0f : Saturated<float>(value));
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const std::lock_guard lock(_mutex);
    // Deleting an absent key leaves the store unchanged and so causes no write.
    if (_values.erase(std::string(key)) > 0) _changed = true;
}

void PreferenceStore::Save() {
    const std::lock_guard lock(_mutex);
    _saveWanted = true;
}

void PreferenceStore::Flush() {
    const std::lock_guard lock(_mutex);
    // The counter moves only while a save is wanted. From 0 it drops to -1 and writes at once;
    // after a failure it starts at 120, so the 121st call tries again.
    if (_saveWanted && --_flushesUntilRetry < 0) Write();
}

void PreferenceStore::FlushNow() {
    const std::lock_guard lock(_mutex);
    // Needs no earlier Save and ignores the retry delay, but still writes nothing when no value
    // has changed.
    Write();
}

void PreferenceStore::Write() {
    // The caller must hold `_mutex`. The request is cleared even when nothing has changed, so an
    // idle Save does not linger.
    _saveWanted = false;
    _flushesUntilRetry = 0;
    if (!_changed) return;

    StoredJson stored = StoredJson::object();
    for (const auto& entry : _values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    // By default dump throws on a string that is not valid UTF-8; here the bad bytes are replaced
    // and the other preferences still get saved.
    const std::string text = stored.dump(2, ' ', false, StoredJson::error_handler_t::replace) + "\n";

    // The backup is written even when the file is not, so that the next start finds what this one saved.
    bool failed = false;
    for (const auto& file : {_file, _backup}) {
        const std::error_code error = WriteFileAtomically(file, text);
        if (!error) continue;
        failed = true;
        Log::Error("[Preferences] Could not write {}: {}. Trying again later.", file.string(), error.message());
    }
    // One failure of the two keeps both flags set, so the retry writes both files again, with any
    // values set in the meantime.
    _changed = _saveWanted = failed;
    if (failed) _flushesUntilRetry = FLUSHES_BETWEEN_RETRIES;
}

PreferenceStore& Prefs() {
    return Engine::Current().Prefs();
}

}  // namespace vantor
