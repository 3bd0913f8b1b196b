/*
 * Gathers the bodies and colliders of the marked bones once, then switches them between two modes.
 * EnableRagdoll detaches the skeleton, stops the animator and starts a routine that frees the
 * bones a frame later. DisableRagdoll cancels that routine before it undoes the rest, since a late
 * release would drop the bones again.
 */
#include "battle/fighter/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace vantor {

void RagdollController::Describe(Fields& fields) {
    fields("_animator", _animator)("_ragdollRoot", _ragdollRoot);
}

void RagdollController::OnCreate() {
    SceneObject& root = _ragdollRoot ? *_ragdollRoot : Object();
    _bodies = GatherByMarker<RigidBody>(root);
    _colliders = GatherByMarker<Collider>(root);
    // Index i here belongs to body i, so the two lists must keep the same order and length.
    for (const auto& body : _bodies) _restPositions.push_back(body->Object().LocalPosition());
    SetAnimated(true);
}

void RagdollController::OnDestroy() {
    // Once detached, the skeleton no longer goes with the fighter's hierarchy and has to be
    // destroyed separately.
    if (_isDetached && _ragdollRoot) _ragdollRoot->Destroy();
}

void RagdollController::EnableRagdoll(Vec3 impactForce) {
    // A second call finds the root without a parent and skips this, which protects the saved
    // parent and scale.
    if (_ragdollRoot && _ragdollRoot->Parent()) Detach();
    if (_animator) _animator->SetEnabled(false);
    Start(LetGo(impactForce));
}

void RagdollController::DisableRagdoll() {
    StopAllRoutines();
    if (_isDetached && _ragdollRoot && _originalParent) Reattach();
    SetAnimated(true);
    if (_animator) _animator->SetEnabled(true);
}

void RagdollController::Detach() {
    _originalParent = _ragdollRoot->Parent();
    // Keeping the world pose folds the parent's scale into the root's own: 1 under a parent of 2
    // becomes 2. Hence the scale is saved before the detachment.
    _originalScale = _ragdollRoot->LocalScale();
    _ragdollRoot->SetParent(nullptr, Keep::WorldPose);
    _isDetached = true;
    Log::Info("[RagdollController] '{}' detached from parent.", _ragdollRoot->Name());
}

void RagdollController::Reattach() {
    _ragdollRoot->SetParent(std::exchange(_originalParent, nullptr).Get(), Keep::LocalPose);
    _ragdollRoot->SetLocalTransform({.scale = _originalScale});
    _isDetached = false;
}

Routine RagdollController::LetGo(Vec3 impactForce) {
    co_await NextFrame();
    // The bodies must be released before the push, because a kinematic body does not respond to
    // impulses.
    SetAnimated(false);
    for (const auto& body : _bodies) {
        if (body) body->AddImpulse(impactForce);
    }
}

void RagdollController::SetAnimated(bool animated) {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        RigidBody* body = _bodies[i].Get();
        // Bodies already in the wanted mode are skipped, so only a bone that was under physics is
        // put back at its rest position.
        if (!body || body->IsKinematic() == animated) continue;
        body->SetKinematic(animated);
        if (animated) body->Object().SetLocalPosition(_restPositions[i]);
    }
    for (const auto& collider : _colliders) {
        if (collider) collider->SetTrigger(animated);
    }
}

}  // namespace vantor
