/*
 * Keeps ownership and selection both as flags on the shared definitions and in the preferences.
 * OnCreate restores the flags, Purchase and Unlock give fighters away through Grant, and Select
 * moves the choice and tells the listeners. The preferences know fighters by their place in the
 * list, so reordering it would pass saved ownership to other fighters.
 */
#include "progression/CharacterRoster.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/PreferenceStore.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {
namespace {

std::string OwnedKey(int index) {
    return std::string(CharacterRoster::OWNED_PREFIX) + std::to_string(index);
}

}  // namespace

void CharacterRoster::Describe(Fields& fields) {
    fields("_allCharacters", _allCharacters);
    // OnCreate relies on this: it clamps to count - 1 and dereferences every entry.
    fields.Check(!_allCharacters.empty() && std::ranges::count(_allCharacters, nullptr) == 0, "_allCharacters",
                 "must list at least one fighter, and no empty slot");
}

void CharacterRoster::OnCreate() {
    if (!BecomeInstance()) return;
    const int count = static_cast<int>(_allCharacters.size());
    // A saved index beyond the list falls back to its end: with three fighters, 7 becomes 2.
    const int selected = std::clamp(Prefs().GetInt(SELECTED_KEY), 0, count - 1);
    for (int i = 0; i < count; ++i) {
        _allCharacters[i]->IsOwned = i == 0 || Prefs().GetInt(OwnedKey(i)) == 1;
        _allCharacters[i]->IsSelected = i == selected;
    }
    _selectedCharacter = _allCharacters[selected];
}

bool CharacterRoster::Purchase(const CharacterDefinition* character) {
    const auto coins = PlayerCurrencyService::Instance();
    // Spend stands last because it takes the coins as it answers; every other refusal must come
    // before it.
    if (!character || character->IsOwned || !coins || !coins->Spend(character->Price)) return false;
    Grant(*character);
    return true;
}

bool CharacterRoster::Select(const CharacterDefinition* character) {
    if (!character || !character->IsOwned) return false;
    // Clearing the old flag before setting the new one keeps a repeated choice of the same fighter
    // selected.
    if (_selectedCharacter) _selectedCharacter->IsSelected = false;
    _selectedCharacter = character;
    character->IsSelected = true;
    if (const auto index = IndexOf(*character)) Prefs().SetInt(SELECTED_KEY, *index);
    Prefs().Save();
    OnSelectionChanged.Raise(character);
    return true;
}

void CharacterRoster::Unlock(const CharacterDefinition* character) {
    if (character && !character->IsOwned) Grant(*character);
    Select(character);
}

void CharacterRoster::Grant(const CharacterDefinition& character) {
    character.IsOwned = true;
    if (const auto index = IndexOf(character)) Prefs().SetInt(OwnedKey(*index), 1);
    Prefs().Save();
}

std::optional<int> CharacterRoster::IndexOf(const CharacterDefinition& character) const {
    // Compares addresses, so an equal copy of a definition is not found.
    const auto found = std::ranges::find(_allCharacters, &character);
    if (found == _allCharacters.end()) return std::nullopt;
    return static_cast<int>(found - _allCharacters.begin());
}

}  // namespace vantor
