#include "engine/ui/UITransition.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {

void UITransition::Describe(Fields& fields) {
    fields("offset", _offset)("rotation", _rotation)("scale", _scale).InRange("alpha", _alpha, 0, 1);
    fields("delay", _delay)("duration", _duration)("ease", _ease)("out", _out)("gameTime", _gameTime);
    fields.Check(_duration > 0, "duration", "must be positive");
}

void UITransition::Modify(UIPlacement& placement) const {
    const float progress = Clamp01((_elapsed - _delay) / _duration);
    const float inPlace = _out ? 1 - progress : progress;
    if (inPlace == 1) return;

    const float away = _out ? Eased(_ease, progress) : 1 - Eased(_ease, progress);
    placement.Animate(_offset * away, _rotation * away, Vec2(glm::mix(1.0f, _scale, away)));
    // The fade keeps a curve of its own, since a bounce would make it flicker.
    placement.frame.alpha *= Lerp(_alpha, 1.0f, Eased(Ease::OutCubic, inPlace));
}

void UITransition::OnUpdate() {
    if (_elapsed <= _delay + _duration) _elapsed += _gameTime ? Time::Delta() : Time::WallDelta();
}

}  // namespace vantor
