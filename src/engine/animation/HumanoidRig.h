#pragma once

#include <array>
#include <string_view>

#include "engine/animation/Pose.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Handle.h"

namespace vantor {

class SceneObject;

/// The fifteen bone objects of one figure, and the means of putting them into a `Pose`.
///
/// "Hips" carries "Chest" and the legs ("RightThigh", "RightShin", "RightFoot"); "Chest" carries "Head" and the arms
/// ("RightUpperArm", "RightForearm", "RightHand"); likewise on the left. Limb bones hang down their own -y, and their
/// lengths are the figure's own. The floor is at height 0 of the hips' parent: no hand or foot is put below it.
class HumanoidRig {
public:
    /// Finds the bones below `model` and takes their present local positions as the ones at rest. Throws `AssetError`
    /// when one is missing.
    explicit HumanoidRig(SceneObject& model);

    /// Sets the local position and rotation of every bone, wherever a ragdoll left it. `altitude` is how far the
    /// figure has been carried above the world's floor, in its own units: it takes the place of the pose's `leap`.
    void Apply(const Pose& pose, float altitude) const;

    /// Gives swollen fists and feet their own size back.
    void RestoreSizes() const;

private:
    struct Bone {
        Bone() = default;
        Bone(SceneObject& model, std::string_view name);

        void Set(Vec3 position, Quat rotation, float size = 1) const;

        Handle<SceneObject> object;
        Transform rest;
    };

    struct LimbBones {
        Bone upper, lower, end;

        TwoBoneChain Chain(Limb limb, const Pose& pose, const Transform& parent) const;
        void Set(Quat parent, const TwoBoneSolution& solution, Quat endRotation, float size) const;
    };

    const LimbBones& BonesOf(Limb limb) const { return _limbs[static_cast<std::size_t>(limb)]; }
    void ApplyArm(Limb limb, const Pose& pose, const Transform& chest) const;
    void ApplyLeg(Limb limb, const Pose& pose, const Transform& hips) const;

    Bone _hips, _chest, _head;
    std::array<LimbBones, LIMBS.size()> _limbs;
};

}  // namespace vantor
