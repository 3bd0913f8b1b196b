/*
 * Holds one value and mirrors it in the fill and the knob. The pointer and the tweens both go
 * through `SetValue`, which leaves clamping and display to `SetValueWithoutNotify` and raises the
 * event on top.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace vantor {

void Slider::Describe(Fields& fields) {
    fields("fill", _fill)("knob", _knob)("interactable", _interactable).InRange("value", _value, 0, 1);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after the clamp, so a drag past the end of the track raises nothing more.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    if (_fill) _fill->SetFillAmount(_value);
    if (_knob) _knob->SetAnchor({_value, _knob->GetAnchor().y});
}

Tween Slider::ValueTo(float value, float duration) {
    return Tweens::Value(*this, _value, value, duration, [this](float step) { SetValue(step); });
}

void Slider::OnEnable() {
    // Loading writes the field directly; this brings the fill and the knob into line without
    // raising the event.
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerInfo& pointer) {
    Follow(pointer.position);
}

bool Slider::OnDragBegin(const PointerInfo&) {
    return _interactable;
}

void Slider::OnDrag(const PointerInfo& pointer) {
    Follow(pointer.position);
}

void Slider::Follow(Vec2 pixels) {
    const UIPlacement* placement = _interactable ? UISystem::Current().Layout().Find(&Object()) : nullptr;
    if (!placement) return;
    const Rect track = placement->ScreenRect();
    // On a track from 100 to 400, pixel 250 gives 0.5, and pixels outside are clamped by
    // `SetValue`. The check comes first because the width is the divisor.
    if (HasArea(track)) SetValue((pixels.x - track.min.x) / track.Size().x);
}

}  // namespace vantor
