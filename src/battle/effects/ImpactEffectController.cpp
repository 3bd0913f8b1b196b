/*
 * Turns one reported hit into particles and then takes one of two branches, for a kill or for an
 * ordinary hit. Both branches reach slow motion, shake and haptics through their singletons, and
 * sounds through the `SFXController` on the fighter concerned. Each of these is looked up and
 * skipped on its own, so a missing one does not silence the rest.
 */
#include "battle/effects/ImpactEffectController.h"

#include "battle/camera/CameraShakeController.h"
#include "battle/effects/HapticsManager.h"
#include "battle/effects/SFXController.h"
#include "battle/effects/SlowMotionController.h"
#include "engine/assets/Fields.h"
#include "progression/TutorialState.h"

namespace vantor {
namespace {

// Accepts null, since a hit may be reported without an attacker or a victim.
SFXController* SoundsOf(const SceneObject* fighter) {
    return fighter ? fighter->Get<SFXController>() : nullptr;
}

}  // namespace

void ImpactEffectController::Describe(Fields& fields) {
    fields("_hitParticlePrefabs", _hitParticlePrefabs)("_impactParticlePrefabs", _impactParticlePrefabs);
    fields("_finalBlowParticlePrefabs", _finalBlowParticlePrefabs);
}

void ImpactEffectController::PlayHitEffect(Vec3 contactPos, bool isKillHit, const SceneObject* attacker,
                                           const SceneObject* victim) {
    SpawnEffect(_hitParticlePrefabs, BodyCenter());
    SpawnEffect(_impactParticlePrefabs, contactPos);
    if (isKillHit && !TutorialState::ShouldShowTutorial()) {
        PlayKill(attacker, victim);
    } else {
        PlayHit(attacker);
    }
}

void ImpactEffectController::PlayKill(const SceneObject* attacker, const SceneObject* victim) {
    SpawnEffect(_finalBlowParticlePrefabs, BodyCenter());
    // A kill slows the game whether or not a clip has armed it; `PlayHit` does so only when one
    // has.
    if (const auto slowMotion = SlowMotionController::Instance()) slowMotion->Trigger();
    if (const auto shake = CameraShakeController::Instance()) {
        // The shake needs two objects, so this one stands in for a missing attacker or victim.
        shake->ShakeKill(attacker ? *attacker : Object(), victim ? *victim : Object());
    }
    if (const auto* sounds = SoundsOf(attacker)) sounds->PlayFinalBlowSFX();
    if (const auto* sounds = SoundsOf(victim)) sounds->PlayVictimFinalSFX();
    if (const auto haptics = HapticsManager::Instance()) haptics->PlayHeavy();
}

void ImpactEffectController::PlayHit(const SceneObject* attacker) {
    if (const auto slowMotion = SlowMotionController::Instance()) slowMotion->TriggerIfListening();
    if (const auto shake = CameraShakeController::Instance()) shake->ShakeNormal();
    if (const auto* sounds = SoundsOf(attacker)) sounds->PlayHitSFX();
    if (const auto haptics = HapticsManager::Instance()) haptics->PlayLight();
}

}  // namespace vantor
