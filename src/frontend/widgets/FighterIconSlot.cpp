/*
 * Sets a card's icon, highlight and lock when it is created, then changes them only when told to;
 * the card does not watch for changes in ownership.
 */
#include "frontend/widgets/FighterIconSlot.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "progression/CharacterDefinition.h"

namespace vantor {
namespace {

constexpr float PUNCH_ELASTICITY = 0.5f;

}  // namespace

void FighterIconSlot::Describe(Fields& fields) {
    fields("Character", Character)("_iconImage", _iconImage);
    fields("_selectObject", _selectObject)("_lockedObject", _lockedObject);
    fields("_punchScale", _punchScale)("_punchDuration", _punchDuration)("_punchVibrato", _punchVibrato);
}

void FighterIconSlot::SetSelected(bool selected) {
    if (_selectObject) _selectObject->SetActive(selected);
}

void FighterIconSlot::RefreshLockState() {
    // A card without a fighter counts as locked.
    if (_lockedObject) _lockedObject->SetActive(!Character || !Character->IsOwned);
}

void FighterIconSlot::PlayClickAnimation() {
    // A quick second click replaces the bounce still playing, so two never work on the card's
    // scale together.
    Tweens::Kill(Object());
    Tweens::PunchScale(Object(), Vec3(_punchScale), _punchDuration, _punchVibrato, PUNCH_ELASTICITY).InRealTime();
}

void FighterIconSlot::OnCreate() {
    // Without a fighter or an icon, the image keeps the picture it already has.
    if (_iconImage && Character && Character->Icon) _iconImage->SetSprite(Character->Icon);
    SetSelected(false);
    RefreshLockState();
}

}  // namespace vantor
