/*
 * Turns hits into impulses of a given force, and passes a kill on to the final blow's camera move.
 */
#include "battle/camera/CameraShakeController.h"

#include "battle/camera/FinalBlowCinematicController.h"
#include "engine/assets/Fields.h"
#include "engine/camera/ImpulseSource.h"

namespace vantor {

void CameraShakeController::Describe(Fields& fields) {
    fields("_normalHitForce", _normalHitForce)("_killHitForce", _killHitForce);
}

void CameraShakeController::OnCreate() {
    // A duplicate never gets a source, so its `Shake` does nothing.
    if (BecomeInstance()) _impulseSource = Sibling<ImpulseSource>();
}

void CameraShakeController::Shake(float force) {
    if (_impulseSource) _impulseSource->GenerateImpulse(force);
}

void CameraShakeController::ShakeKill(const SceneObject& attacker, const SceneObject& victim) {
    Shake(_killHitForce);
    // Without a cinematic in the scene, a kill still shakes the camera.
    if (const auto cinematic = FinalBlowCinematicController::Instance()) cinematic->TriggerFinalBlow(attacker, victim);
}

}  // namespace vantor
