/*
 * Subscribes to its faller's landings and spawns dust when the reported fall is long enough.
 * Without a faller it stays idle.
 */
#include "battle/effects/LandingEffectController.h"

#include "battle/fighter/GravityFaller.h"
#include "engine/assets/Fields.h"

namespace vantor {

void LandingEffectController::Describe(Fields& fields) {
    fields("_gravityFaller", _gravityFaller)("_landingParticlePrefabs", _landingParticlePrefabs);
    fields("_minFallDistance", _minFallDistance)("_spawnOffset", _spawnOffset);
}

void LandingEffectController::OnCreate() {
    if (!_gravityFaller) _gravityFaller = Sibling<GravityFaller>();
    if (_gravityFaller) _gravityFaller->OnLanded.Subscribe(this, &LandingEffectController::OnLanded);
}

void LandingEffectController::OnLanded(float fallDistance) {
    // The limit itself counts: by default a fall of 0.5 raises dust and one of 0.49 does not.
    if (fallDistance >= _minFallDistance) SpawnEffect(_landingParticlePrefabs, Object().Position() + _spawnOffset);
}

}  // namespace vantor
