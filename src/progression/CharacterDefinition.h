#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace vantor {

class Sprite;
class Template;

/// One fighter of the roster.
struct CharacterDefinition final : Asset {
    void Describe(Fields& fields) override;

    std::string CharacterName = "Fighter";
    int Price = 0;  // coins
    float MaxHealth = 100;
    float AttackDamage = 25;
    const Sprite* Icon = nullptr;
    const Sprite* DefeatPortrait = nullptr;
    const Template* PlayerPrefab = nullptr;   // the complete fighter
    const Template* PreviewPrefab = nullptr;  // its look alone, for the menu and the shop

    // The roster keeps these two; they are no part of the file.
    mutable bool IsOwned = false;
    mutable bool IsSelected = false;
};

}  // namespace vantor
