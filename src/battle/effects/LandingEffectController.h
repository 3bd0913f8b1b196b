#pragma once

#include "battle/effects/EffectTemplates.h"
#include "engine/core/Component.h"

namespace vantor {

class GravityFaller;

/// Puffs dust at its fighter's feet after a real fall.
class LandingEffectController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLanded(float fallDistance);

    Handle<GravityFaller> _gravityFaller;
    EffectTemplates _landingParticlePrefabs;
    float _minFallDistance = 0.5f;
    Vec3 _spawnOffset{0};
};

}  // namespace vantor
