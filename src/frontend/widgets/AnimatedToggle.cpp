/*
 * Keeps the on/off state and makes the slider knob and track colour follow it, at once from code
 * or animated after a tap. The state flips before the animation starts, so IsOn gives the new
 * value straight away.
 */
#include "frontend/widgets/AnimatedToggle.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "sound/UISFXController.h"

namespace vantor {

void AnimatedToggle::Describe(Fields& fields) {
    fields("_backgroundImage", _backgroundImage)("_onColor", _onColor)("_offColor", _offColor);
    fields("_animDuration", _animDuration)("_ease", _ease);
}

void AnimatedToggle::SetWithoutAnimation(bool isOn) {
    _isOn = isOn;
    // A running animation would otherwise go on and overwrite the values set below.
    StopAnimation();
    if (_slider) _slider->SetValueWithoutNotify(KnobPosition());
    if (_backgroundImage) _backgroundImage->SetColor(TrackColor());
}

void AnimatedToggle::OnPointerClick(const PointerInfo&) {
    if (auto sounds = UISFXController::Instance()) sounds->PlayButtonClick();
    _isOn = !_isOn;
    StopAnimation();
    if (_slider) _slider->ValueTo(KnobPosition(), _animDuration).SetEase(_ease).InRealTime();
    if (_backgroundImage) _backgroundImage->ColorTo(TrackColor(), _animDuration).SetEase(_ease).InRealTime();
}

void AnimatedToggle::OnCreate() {
    _slider = Sibling<Slider>();
    // The slider only displays the state; dragging it would move the knob without changing _isOn.
    if (_slider) _slider->SetInteractable(false);
    SetWithoutAnimation(_isOn);
}

void AnimatedToggle::StopAnimation() {
    if (_slider) Tweens::Kill(*_slider);
    if (_backgroundImage) Tweens::Kill(*_backgroundImage);
}

}  // namespace vantor
