/*
 * OnUpdate advances the elapsed time, and Modify derives the whole pose from it without changing
 * the component, so any number of layouts may ask.
 */
#include "engine/ui/UITransition.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {

void UITransition::Describe(Fields& fields) {
    fields("offset", _offset)("rotation", _rotation)("scale", _scale).InRange("alpha", _alpha, 0, 1);
    fields("delay", _delay)("duration", _duration)("ease", _ease)("out", _out);
    fields("waitHidden", _waitHidden)("gameTime", _gameTime);
    // Modify divides by the duration.
    fields.Check(_duration > 0, "duration", "must be positive");
}

void UITransition::Modify(UIPlacement& placement) const {
    if (_waitHidden && _elapsed < _delay) placement.frame.alpha = 0;
    const float progress = Clamp01((_elapsed - _delay) / _duration);
    // The share of the pose that applies: 1 is fully in it, 0 is in place.
    const float away = _out ? Eased(_ease, progress) : 1 - Eased(_ease, progress);
    if (progress == (_out ? 0 : 1)) return;

    placement.Animate(_offset * away, _rotation * away, Vec2(glm::mix(1.0f, _scale, away)));
    // Fading in keeps a curve of its own, since a bounce would make it flicker.
    placement.frame.alpha *= Lerp(1.0f, _alpha, _out ? away : 1 - Eased(Ease::OutCubic, progress));
}

void UITransition::OnUpdate() {
    // Stops counting once past the end, where progress stays at 1.
    if (_elapsed <= _delay + _duration) _elapsed += _gameTime ? Time::Delta() : Time::WallDelta();
}

}  // namespace vantor
