/*
 * Solves a two-bone limb by the law of cosines: the distance to the target is limited to what the
 * chain can span, then the hinge axis, the joint and both rotations follow.
 */
#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

constexpr float TIGHTEST_FOLD = 0.25f;  // of the chain's length: about 150° at the hinge

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const Vec3 direction = Normalized(vector);
    return direction == Vec3(0) ? fallback : direction;
}

Quat BoneRotation(Vec3 along, Vec3 hinge) {
    return LookRotation(glm::cross(along, hinge), -along);
}

}  // namespace

TwoBoneSolution SolveTwoBoneIK(const TwoBoneChain& chain, Vec3 target) {
    const float upper = chain.upperLength;
    const float lower = chain.lowerLength;
    // Two bones of 0.3 keep the distance between 0.15 and 0.6. The lower limit also keeps `reach`
    // from being 0 in the division below.
    const float shortest = std::max(std::abs(upper - lower), (upper + lower) * TIGHTEST_FOLD);
    const float reach = std::clamp(glm::distance(chain.root, target), shortest, upper + lower);
    const Vec3 line = DirectionOr(target - chain.root, chain.body * -UP);

    const float side = chain.jointLeads ? 1.0f : -1.0f;
    const Vec3 across = chain.body * RIGHT;
    // Removing the part along the line leaves a hinge square to it. A target straight out along
    // the body's x leaves nothing, so its up axis steps in.
    const Vec3 levelHinge = DirectionOr(across - line * glm::dot(across, line), chain.body * UP);
    const Vec3 hinge = AngleAxis(-side * chain.swivel, line) * levelHinge;

    const float cosine = std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f);
    const Vec3 toJoint = line * cosine + glm::cross(line, hinge) * side * std::sqrt(1 - cosine * cosine);
    const Vec3 toEnd = glm::normalize(line * reach - toJoint * upper);
    return {BoneRotation(toJoint, hinge), BoneRotation(toEnd, hinge), chain.root + line * reach};
}

}  // namespace vantor
