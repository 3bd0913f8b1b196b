#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIElement.h"

namespace vantor {

/// Shows a sprite, or a plain rectangle. Its fields are those of `ImageStyle`, and "blocks": whether it keeps presses
/// from all that lies under it, as the backdrop of a popup does.
class Image final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Draw(const UIFrame& frame, UIDrawList& list) const override;

    const Sprite* GetSprite() const { return _style.sprite; }

    /// A hidden image that takes its sprite well before it shows gives the painter time to prepare the picture.
    void SetSprite(const Sprite* sprite);

    Color GetColor() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }
    Tween ColorTo(Color color, float duration);

    /// The share of the image that shows, clamped to 0..1.
    float FillAmount() const { return _style.fill; }
    void SetFillAmount(float amount) { _style.fill = Clamp01(amount); }
    Tween FillTo(float amount, float duration);

    bool BlocksPointer() const { return _blocks; }

    /// For a control: multiplies the colour and, unless null, stands in for the sprite.
    void SetStateLook(Color tint, const Sprite* sprite);

private:
    ImageStyle _style;
    bool _blocks = false;
    Color _stateTint = WHITE;
    const Sprite* _stateSprite = nullptr;
};

}  // namespace vantor
