#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "progression/CharacterDefinition.h"

namespace vantor {

/// All fighters in their fixed order, which of them the player owns, and the one selected. The first is always owned.
class CharacterRoster final : public Component, public Singleton<CharacterRoster> {
public:
    static constexpr std::string_view OWNED_PREFIX = "CharOwned_";
    static constexpr std::string_view SELECTED_KEY = "SelectedCharIndex";

    void Describe(Fields& fields) override;

    std::span<const CharacterDefinition* const> All() const { return _allCharacters; }
    const CharacterDefinition* SelectedCharacter() const { return _selectedCharacter; }

    /// Buys a fighter that is not owned yet, without selecting it. Coins and ownership are saved together.
    bool Purchase(const CharacterDefinition* character);

    /// False for a fighter that is not owned. The choice is saved at the end of the frame.
    bool Select(const CharacterDefinition* character);

    /// Grants a fighter for nothing and selects it.
    void Unlock(const CharacterDefinition* character);

    Event<const CharacterDefinition*> OnSelectionChanged;

private:
    void OnCreate() override;
    void Grant(const CharacterDefinition& character);
    std::optional<int> IndexOf(const CharacterDefinition& character) const;

    std::vector<const CharacterDefinition*> _allCharacters;
    const CharacterDefinition* _selectedCharacter = nullptr;
};

}  // namespace vantor
