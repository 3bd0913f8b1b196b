#pragma once

#include <vector>

#include "battle/fighter/RagdollBone.h"
#include "engine/core/Component.h"

namespace vantor {

class Animator;
class Collider;
class RigidBody;

/// Switches a fighter's bones between following the animation, as kinematic triggers, and falling as a solid ragdoll,
/// which can neither hit nor be hit. The ragdoll leaves the fighter's hierarchy, but is destroyed with the fighter.
class RagdollController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops the animator at once. The bones let go on the next frame, each pushed with the impulse.
    void EnableRagdoll(Vec3 impactForce);

    /// Puts the skeleton back on the fighter and the animator in charge. Also cancels a switch that is still pending.
    void DisableRagdoll();

    /// The `T`s of the active bones from `root` down, parents first.
    template <class T>
    static std::vector<Handle<T>> GatherByMarker(SceneObject& root) {
        std::vector<Handle<T>> found;
        for (const RagdollBone* bone : root.GetAllInChildren<RagdollBone>()) {
            if (T* component = bone->Sibling<T>()) found.emplace_back(component);
        }
        return found;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Detach();
    void Reattach();
    Routine LetGo(Vec3 impactForce);
    void SetAnimated(bool animated);

    Handle<Animator> _animator;
    Handle<SceneObject> _ragdollRoot;  // with none, the fighter's own bones fall where they are

    std::vector<Handle<RigidBody>> _bodies;
    std::vector<Handle<Collider>> _colliders;
    std::vector<Vec3> _restPositions;  // of `_bodies`, local: physics stretches joints, and clips only turn them
    Handle<SceneObject> _originalParent;
    Vec3 _originalScale{1};
    bool _isDetached = false;
};

}  // namespace vantor
