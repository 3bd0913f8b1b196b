#pragma once

#include "engine/assets/Asset.h"

namespace vantor {

struct CharacterDefinition;
class Sprite;

/// One fighter that a completed reward cycle offers.
class HeroUnlockConfig final : public Asset {
public:
    void Describe(Fields& fields) override;

    const CharacterDefinition* CharacterToUnlock = nullptr;
    const Sprite* RewardRenderSprite = nullptr;  // fills up as the cycle goes on
    const Sprite* HeroUnlockSprite = nullptr;    // shown with the offer
};

}  // namespace vantor
