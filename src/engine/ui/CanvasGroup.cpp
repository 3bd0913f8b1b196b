/*
 * Narrows the placement it is given, and fades through a tween.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace vantor {

void CanvasGroup::Describe(Fields& fields) {
    fields.InRange("alpha", _alpha, 0, 1)("interactable", _interactable)("blocks", _blocks);
}

void CanvasGroup::Modify(UIPlacement& placement) const {
    // A group can only take away: an alpha of 0.5 met by 0.5 becomes 0.25.
    placement.frame.alpha *= _alpha;
    placement.interactable &= _interactable;
    placement.blocksPointer &= _blocks;
}

Tween CanvasGroup::FadeTo(float alpha, float duration) {
    // Targeting the group itself ends the tween with it, which keeps `this` valid.
    return Tweens::Value(*this, _alpha, alpha, duration, [this](float value) { SetAlpha(value); });
}

}  // namespace vantor
