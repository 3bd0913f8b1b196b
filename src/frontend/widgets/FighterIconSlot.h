#pragma once

#include "engine/core/Component.h"

namespace vantor {

struct CharacterDefinition;
class Image;

/// One fighter's card in the shop.
class FighterIconSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the highlight that marks the fighter on show.
    void SetSelected(bool selected);

    /// Shows the lock unless the card has a fighter that the player owns.
    void RefreshLockState();

    bool IsSelectedCharacter(const CharacterDefinition* character) const { return Character == character; }

    /// Bounces the card, on real time.
    void PlayClickAnimation();

    const CharacterDefinition* Character = nullptr;

private:
    void OnCreate() override;

    Handle<Image> _iconImage;
    Handle<SceneObject> _selectObject;
    Handle<SceneObject> _lockedObject;
    float _punchScale = 0.15f;
    float _punchDuration = 0.25f;  // real seconds
    int _punchVibrato = 5;
};

}  // namespace vantor
