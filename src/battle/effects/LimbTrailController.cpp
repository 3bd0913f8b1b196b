/*
 * Animation events switch the limb trails on and off, and `_activeTrail` remembers the one that is
 * playing. Every change goes through `DeactivateCurrentTrail`, which keeps that handle and the
 * playing trail in step.
 */
#include "battle/effects/LimbTrailController.h"

#include "battle/fighter/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"

namespace vantor {

void LimbTrailController::Describe(Fields& fields) {
    fields("_animEventReceiver", _animEventReceiver);
    fields("_rightHandTrail", _trails[0])("_leftHandTrail", _trails[1]);
    fields("_rightFootTrail", _trails[2])("_leftFootTrail", _trails[3]);
}

void LimbTrailController::OnCreate() {
    for (const auto trail : _trails) {
        if (!trail) continue;
        // Stopping only ends the emission; clearing also removes particles already in the air, so
        // no limb starts with a trail.
        trail->Stop();
        trail->Clear();
    }
    if (!_animEventReceiver) _animEventReceiver = Object().GetInChildren<AnimationEventReceiver>();
    if (!_animEventReceiver) return;
    _animEventReceiver->OnTrailActivated.Subscribe(this, &LimbTrailController::ActivateTrail);
    _animEventReceiver->OnTrailDeactivated.Subscribe(this, &LimbTrailController::DeactivateCurrentTrail);
    // Covers an attack that ends before its clip has switched the trail off.
    _animEventReceiver->OnAttackEnd.Subscribe(this, &LimbTrailController::DeactivateCurrentTrail);
}

void LimbTrailController::ActivateTrail(int limbIndex) {
    // Comes before the index check, so that an index such as 4, or an empty slot, still ends the
    // previous trail.
    DeactivateCurrentTrail();
    if (limbIndex < 0 || limbIndex >= std::ssize(_trails) || !_trails[limbIndex]) return;
    _activeTrail = _trails[limbIndex];
    _activeTrail->Play();
    Log::Info("[LimbTrailController] Trail ON: limb {}", limbIndex);
}

void LimbTrailController::DeactivateCurrentTrail() {
    if (!_activeTrail) return;
    std::exchange(_activeTrail, nullptr)->Stop();
    Log::Info("[LimbTrailController] Trail OFF.");
}

}  // namespace vantor
