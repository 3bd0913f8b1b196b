/*
 * Computes a decaying two-axis swing purely from the time since the last jolt began, so nothing
 * needs an update each frame.
 */
#include "engine/camera/ImpulseSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vantor {

void ImpulseSource::Describe(Fields& fields) {
    fields("amplitude", _amplitude)("frequency", _frequency).InRange("duration", _duration, 0.01f, 10);
}

void ImpulseSource::GenerateImpulse(float force) {
    // The remaining force depends on the start time, so it is read before that is reset.
    _force = std::max(force, RemainingForce());
    _startTime = Time::RealNow();
}

float ImpulseSource::RemainingForce() const {
    // Halfway through the duration, `left` is 0.5 and a force of 1 is down to 0.25.
    const float left = 1 - Clamp01((Time::RealNow() - _startTime) / _duration);
    return _force * left * left;
}

Vec2 ImpulseSource::Displacement() const {
    constexpr float VERTICAL_RATIO = 1.37f;  // out of step with the sideways swing, so that the path does not repeat
    const float phase = 2 * PI * _frequency * (Time::RealNow() - _startTime);
    return Vec2(std::cos(phase), -std::sin(phase * VERTICAL_RATIO)) * _amplitude * RemainingForce();
}

}  // namespace vantor
