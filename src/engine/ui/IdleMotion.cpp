/*
 * Derives a shift, a turn and a scale from the time since the component was enabled, afresh on
 * each call, so errors do not add up from frame to frame.
 */
#include "engine/ui/IdleMotion.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {

void IdleMotion::Describe(Fields& fields) {
    fields("spin", _spin)("pulse", _pulse)("bob", _bob)("sway", _sway);
    fields("period", _period)("phase", _phase).Check(_period > 0, "period", "must be positive");
}

void IdleMotion::Modify(UIPlacement& placement) const {
    // The remainder is taken in double, before the narrowing to float, so the motion stays smooth
    // however long it runs.
    const float angle = 2 * PI * static_cast<float>(std::fmod(_elapsed / _period + _phase, 1));
    const float swing = std::sin(angle);
    // Goes from 0 to 1 and back within a period, while the swing goes both ways.
    const float swell = (1 - std::cos(angle)) / 2;
    const auto turn = static_cast<float>(std::fmod(_elapsed * _spin, 360));
    placement.Animate(_bob * swing, turn + _sway * swing, Vec2(1 + _pulse * swell));
}

void IdleMotion::OnEnable() {
    _elapsed = 0;
}

void IdleMotion::OnUpdate() {
    _elapsed += Time::WallDelta();
}

}  // namespace vantor
