#pragma once

#include "battle/effects/EffectTemplates.h"
#include "engine/core/Component.h"

namespace vantor {

/// Makes a hit on its fighter felt: particles, slow motion, a shake, sounds and a haptic pulse. Whichever of those the
/// scene lacks is left out.
class ImpactEffectController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// While the tutorial is pending, a kill feels like any other hit.
    void PlayHitEffect(Vec3 contactPos, bool isKillHit, const SceneObject* attacker, const SceneObject* victim);

private:
    void PlayKill(const SceneObject* attacker, const SceneObject* victim);
    void PlayHit(const SceneObject* attacker);
    Vec3 BodyCenter() const { return Object().Position() + UP; }

    EffectTemplates _hitParticlePrefabs;        // on the body
    EffectTemplates _impactParticlePrefabs;     // at the point of contact
    EffectTemplates _finalBlowParticlePrefabs;  // on the body, on a kill
};

}  // namespace vantor
