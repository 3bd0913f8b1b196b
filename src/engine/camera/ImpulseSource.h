#pragma once

#include "engine/core/Component.h"

namespace vantor {

/// Shakes the `CameraFollow` on its object: a jolt that dies away in real time.
class ImpulseSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A jolt never weakens one that is still going.
    void GenerateImpulse(float force);

    /// How far the picture is thrown right now, as fractions of the screen's height.
    Vec2 Displacement() const;

private:
    float RemainingForce() const;

    float _amplitude = 0.018f;  // screen heights for a force of 1
    float _frequency = 14;      // swings a second
    float _duration = 0.32f;    // real seconds
    float _force = 0;
    float _startTime = 0;
};

}  // namespace vantor
