#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerHandler.h"

namespace vantor {

class Image;
class Slider;

/// An on/off switch made of its object's `Slider`: a tap slides it over, on real time so that it works in a pause.
class AnimatedToggle final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetWithoutAnimation(bool isOn);

    void OnPointerClick(const PointerInfo&) override;

private:
    void OnCreate() override;

    void StopAnimation();
    float KnobPosition() const { return _isOn ? 1 : 0; }
    Color TrackColor() const { return _isOn ? _onColor : _offColor; }

    Handle<Image> _backgroundImage;
    Color _onColor{0.27f, 0.76f, 0.36f, 1};
    Color _offColor{0.55f, 0.55f, 0.55f, 1};
    float _animDuration = 0.25f;  // real seconds
    Ease _ease = Ease::OutQuad;

    Handle<Slider> _slider;
    bool _isOn = false;
};

}  // namespace vantor
