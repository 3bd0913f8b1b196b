/*
 * Turns a `Pose` into local bone transforms. The constructor finds the bones and records their
 * rest transforms, from which later calls take joint offsets, limb lengths and scales. `Apply`
 * works out the hips and the chest in the space of the hips' parent, then solves each limb in that
 * same space with two-bone IK. A rotation becomes local only when it is set, by multiplying with
 * the conjugate of its parent's rotation.
 */
#include "engine/animation/HumanoidRig.h"

#include <algorithm>
#include <string>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

namespace vantor {

namespace {

constexpr float ANKLE_HEIGHT = 0.12f;
constexpr Vec3 HEEL{0, -ANKLE_HEIGHT, -0.1f};  // from the ankle
constexpr Vec3 TOE{0, -ANKLE_HEIGHT, 0.22f};
constexpr float LOWEST_WRIST = 0.2f;  // leaves room for the fist

// Between these heights of the ankle a foot goes over from lying level with the floor to following its shin.
constexpr float LEVEL_FOOT_HEIGHT = 0.14f;
constexpr float FREE_FOOT_HEIGHT = 0.36f;

// The cross product with up is horizontal, so `level` keeps the shin's heading but none of its
// slope. At an ankle height of 0.25 the ratio is 0.11 / 0.22 = 0.5, the middle of the changeover.
// `point` is applied after the blend and so bends the ankle at any height.
Quat FootRotation(const TwoBoneSolution& leg, float point) {
    const Quat level = LookRotation(glm::cross(leg.lower * RIGHT, UP));
    const float freedom = SmoothStep((leg.end.y - LEVEL_FOOT_HEIGHT) / (FREE_FOOT_HEIGHT - LEVEL_FOOT_HEIGHT));
    return Slerp(level, leg.lower, freedom) * AngleAxis(point, RIGHT);
}

}  // namespace

HumanoidRig::Bone::Bone(SceneObject& model, std::string_view name) : object(model.Find(name)) {
    if (!object) throw AssetError("'" + model.Name() + "' has no bone '" + std::string(name) + "' to animate");
    rest = object->LocalTransform();
}

void HumanoidRig::Bone::Set(Vec3 position, Quat rotation, float size) const {
    // Scaling starts from the rest scale, not the present one, so repeated calls do not add up.
    if (object) object->SetLocalTransform({position, rotation, rest.scale * size});
}

TwoBoneChain HumanoidRig::LimbBones::Chain(Limb limb, const Pose& pose, const Transform& parent) const {
    // A positive swivel moves the joint towards +x, which is outwards on the right only, so the
    // left limb's `out` is negated.
    return {.root = parent.Apply(upper.rest.position),
            .upperLength = glm::length(lower.rest.position),
            .lowerLength = glm::length(end.rest.position),
            .jointLeads = IsFoot(limb),
            .body = PoseRotation(pose.turn),
            .swivel = IsRight(limb) ? pose[limb].out : -pose[limb].out};
}

void HumanoidRig::LimbBones::Set(Quat parent, const TwoBoneSolution& solution, Quat endRotation, float size) const {
    upper.Set(upper.rest.position, glm::conjugate(parent) * solution.upper);
    lower.Set(lower.rest.position, glm::conjugate(solution.upper) * solution.lower);
    end.Set(end.rest.position, glm::conjugate(solution.lower) * endRotation, size);
}

HumanoidRig::HumanoidRig(SceneObject& model) : _hips(model, "Hips"), _chest(model, "Chest"), _head(model, "Head") {
    for (std::size_t i = 0; i < LIMBS.size(); ++i) {
        const std::string side = IsRight(LIMBS[i]) ? "Right" : "Left";
        const auto bone = [&](const char* ofArm, const char* ofLeg) {
            return Bone(model, side + (IsFoot(LIMBS[i]) ? ofLeg : ofArm));
        };
        _limbs[i] = {bone("UpperArm", "Thigh"), bone("Forearm", "Shin"), bone("Hand", "Foot")};
    }
}

void HumanoidRig::Apply(const Pose& pose, float altitude) const {
    const Quat turn = PoseRotation(pose.turn);
    const Transform hips{pose.position, turn * PoseRotation(pose.hips)};
    const Transform chest{hips.Apply(_chest.rest.position), turn * PoseRotation(pose.chest)};

    // With a leap of 0.5, an altitude of 0.3 lowers the hips by 0.3 and one of 0.8 by 0.5; a
    // negative altitude lowers nothing. The limbs are still solved from the hips before lowering
    // and come down with them as their children.
    _hips.Set(hips.position - UP * std::max(std::min(pose.leap, altitude), 0.0f), hips.rotation);
    _chest.Set(_chest.rest.position, glm::conjugate(hips.rotation) * chest.rotation);
    _head.Set(_head.rest.position, glm::conjugate(chest.rotation) * turn * PoseRotation(pose.head));
    for (const Limb limb : LIMBS) IsFoot(limb) ? ApplyLeg(limb, pose, hips) : ApplyArm(limb, pose, chest);
}

void HumanoidRig::RestoreSizes() const {
    for (const LimbBones& limb : _limbs) {
        if (limb.end.object) limb.end.object->SetLocalScale(limb.end.rest.scale);
    }
}

void HumanoidRig::ApplyArm(Limb limb, const Pose& pose, const Transform& chest) const {
    const TwoBoneChain chain = BonesOf(limb).Chain(limb, pose, chest);
    Vec3 wrist = chain.root + chain.body * pose[limb].at;
    // The limit grows with the fist: at size 2 the wrist stays at 0.4 or higher.
    wrist.y = std::max(wrist.y, LOWEST_WRIST * pose[limb].size);

    const TwoBoneSolution arm = SolveTwoBoneIK(chain, wrist);
    BonesOf(limb).Set(chest.rotation, arm, arm.lower * AngleAxis(pose[limb].point, RIGHT), pose[limb].size);
}

void HumanoidRig::ApplyLeg(Limb limb, const Pose& pose, const Transform& hips) const {
    const TwoBoneChain chain = BonesOf(limb).Chain(limb, pose, hips);
    // Taking the hips off first makes the pose's turn swing the foot about the hips. Without a
    // turn they cancel out, and the ankle is simply `at` raised by its own height.
    Vec3 ankle = hips.position + chain.body * (pose[limb].at + UP * ANKLE_HEIGHT - hips.position);
    ankle.y = std::max(ankle.y, ANKLE_HEIGHT);

    TwoBoneSolution leg = SolveTwoBoneIK(chain, ankle);
    const Quat foot = FootRotation(leg, pose[limb].point);
    // A level foot of size 1.5 needs its ankle at 0.12 * 1.5 = 0.18; a tilted one is measured at
    // whichever of heel and toe is lower. The second solve changes only the leg: `foot` is kept,
    // so the clearance measured from it still applies.
    const float lowestAnkle = -std::min((foot * HEEL).y, (foot * TOE).y) * pose[limb].size;
    if (leg.end.y < lowestAnkle) leg = SolveTwoBoneIK(chain, {leg.end.x, lowestAnkle, leg.end.z});
    BonesOf(limb).Set(hips.rotation, leg, foot, pose[limb].size);
}

}  // namespace vantor
