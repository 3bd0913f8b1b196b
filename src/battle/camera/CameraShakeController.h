#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

class ImpulseSource;

/// Shakes the camera on a hit, through the impulse source on its object.
class CameraShakeController final : public Component, public Singleton<CameraShakeController> {
public:
    void Describe(Fields& fields) override;

    void Shake(float force);
    void ShakeNormal() { Shake(_normalHitForce); }

    /// The harder shake, and the final blow's camera move with it.
    void ShakeKill(const SceneObject& attacker, const SceneObject& victim);

private:
    void OnCreate() override;

    float _normalHitForce = 0.5f;
    float _killHitForce = 1.2f;
    Handle<ImpulseSource> _impulseSource;
};

}  // namespace vantor
