/*
 * Connects the animation events of one fighter to the listening flag of the shared
 * `SlowMotionController`. It keeps no armed state itself.
 */
#include "battle/effects/SlowMotionListener.h"

#include "battle/effects/SlowMotionController.h"
#include "battle/fighter/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"

namespace vantor {
namespace {

// Looks the controller up at each event, so it need not exist yet when the listener subscribes.
void Arm() {
    if (const auto slowMotion = SlowMotionController::Instance()) slowMotion->StartListening();
}

void Disarm() {
    if (const auto slowMotion = SlowMotionController::Instance()) slowMotion->StopListening();
}

}  // namespace

void SlowMotionListener::Describe(Fields& fields) {
    fields("_animEventReceiver", _animEventReceiver);
}

void SlowMotionListener::OnCreate() {
    if (!_animEventReceiver) _animEventReceiver = Object().GetInChildren<AnimationEventReceiver>();
    if (!_animEventReceiver) return;
    _animEventReceiver->OnSlowMotionEnabled.Subscribe(this, Arm);
    _animEventReceiver->OnSlowMotionDisabled.Subscribe(this, Disarm);
    // Without this, an attack cut short before its disabling event would leave the flag set for a
    // later hit.
    _animEventReceiver->OnAttackEnd.Subscribe(this, Disarm);
}

}  // namespace vantor
