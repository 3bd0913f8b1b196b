/*
 * Draws a copy of its style with the state's tint and sprite laid over it, so a control's look
 * never alters the image's own colour or sprite. The tweens start from the value at the time of
 * the call and work through the setters.
 */
#include "engine/ui/Image.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace vantor {

void Image::Describe(Fields& fields) {
    _style.Describe(fields);
    fields("blocks", _blocks);
}

void Image::Draw(const UIFrame& frame, UIDrawList& list) const {
    ImageStyle style = _style;
    style.color = style.color * _stateTint;
    if (_stateSprite) style.sprite = _stateSprite;
    list.push_back({frame, style});
}

Tween Image::ColorTo(Color color, float duration) {
    return Tweens::Value(*this, GetColor(), color, duration, [this](Color value) { SetColor(value); });
}

Tween Image::FillTo(float amount, float duration) {
    return Tweens::Value(*this, FillAmount(), amount, duration, [this](float value) { SetFillAmount(value); });
}

void Image::SetSprite(const Sprite* sprite) {
    // The exchange stores the new sprite and returns the old one, so setting the same sprite again
    // reports nothing.
    if (std::exchange(_style.sprite, sprite) != sprite) UISystem::Current().NoteNewPicture();
}

void Image::SetStateLook(Color tint, const Sprite* sprite) {
    _stateTint = tint;
    _stateSprite = sprite;
}

}  // namespace vantor
