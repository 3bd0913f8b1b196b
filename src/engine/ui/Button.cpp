/*
 * Turns pointer calls into a pressed state, which drives both the colour of the sibling image and
 * the squash. `SetPressed` starts an animation, `OnUpdate` moves `_depth` along it, and `Modify`
 * turns the depth into a scale for the layout.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {
namespace {

constexpr float PRESS_SECONDS = 0.06f;
constexpr float RELEASE_SECONDS = 0.5f;
constexpr float SIDEWAYS_SQUASH = 0.55f;

}  // namespace

void Button::Describe(Fields& fields) {
    fields("normalColor", _normalColor)("pressedColor", _pressedColor)("disabledColor", _disabledColor);
    fields("disabledSprite", _disabledSprite)("squash", _squash)("interactable", _interactable);
}

void Button::Modify(UIPlacement& placement) const {
    // Fully pressed with a squash of 0.09, the scale is 0.9505 across and 0.91 down. A negative
    // depth stretches it beyond 1.
    if (_depth != 0) placement.Animate(Vec2(0), 0, 1.0f - Vec2(SIDEWAYS_SQUASH, 1) * _squash * _depth);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) SetPressed(false);
    // Needed even after `SetPressed`, which returns early when the button was not pressed.
    RefreshFace();
}

void Button::SetNormalColor(Color color) {
    _normalColor = color;
    RefreshFace();
}

void Button::OnEnable() {
    // A button disabled in mid-press must not come back squashed.
    _pressed = false;
    _depth = 0;
    _progress = 1;
    RefreshFace();
}

void Button::OnUpdate() {
    if (_progress >= 1) return;
    _progress += Time::WallDelta() / (_pressed ? PRESS_SECONDS : RELEASE_SECONDS);
    // The progress may pass 1 here; `Eased` clamps it, so the last update lands exactly on 0 or 1.
    const float share = Eased(_pressed ? Ease::OutQuad : Ease::OutElastic, _progress);
    _depth = glm::mix(_startDepth, _pressed ? 1.0f : 0.0f, share);
}

void Button::OnPointerDown(const PointerInfo&) {
    SetPressed(_interactable);
}

void Button::OnPointerUp(const PointerInfo&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerInfo&) {
    // Asked again, since the button may have been put out of use after the press.
    if (_interactable) OnClick.Raise();
}

void Button::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    _pressed = pressed;
    _startDepth = pressed ? _depth : 1;  // so that the quickest tap springs too
    _progress = 0;
    RefreshFace();
}

void Button::RefreshFace() {
    Image* face = Sibling<Image>();
    if (!face) return;
    if (_interactable) {
        face->SetStateLook(_pressed ? _normalColor * _pressedColor : _normalColor, nullptr);
    } else {
        // The disabled sprite is shown in its own colours, without either tint.
        face->SetStateLook(_disabledSprite ? WHITE : _normalColor * _disabledColor, _disabledSprite);
    }
}

}  // namespace vantor
