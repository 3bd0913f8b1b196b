/*
 * Converts poses to and from a flat array of numbers, and uses that form to blend them. One walk
 * over the channels serves both directions, so writing and reading agree on the order. Hands are
 * changed to swing form before the walk and back after it, while feet stay in plain coordinates.
 * Mirroring and the lifting of feet work on the pose itself.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Fields.h"

namespace vantor {

namespace {

constexpr float STANDING_HEIGHT = 0.01f;  // a foot lower than this is on the floor
constexpr float STEP_HEIGHT_PER_LENGTH = 0.25f;
constexpr float HIGHEST_STEP = 0.14f;

// Radians from straight ahead, upwards. An arm gets to any point farther back than this by swinging down and behind.
constexpr float HIGHEST_SWING = 0.8f * PI;

Vec3 ToSwing(Vec3 wrist) {
    // Straight ahead is 0 and up is 90 degrees. An angle of 170 is above the limit of 144 and
    // becomes -190, so an arm hanging at -90 gets there through 100 degrees behind the body
    // instead of 260 over the top.
    const float angle = std::atan2(wrist.y, wrist.z);
    return {wrist.x, angle > HIGHEST_SWING ? angle - 2 * PI : angle, std::hypot(wrist.y, wrist.z)};
}

Vec3 FromSwing(Vec3 swing) {
    return {swing.x, swing.z * std::sin(swing.y), swing.z * std::cos(swing.y)};
}

template <class Visitor>
void ForEachChannel(Pose& pose, Visitor visit) {
    // The walk visits 2 + 5 * 3 + 4 * 6 = 41 numbers. This must match `CHANNEL_COUNT`, or the
    // index leaves the array or channels stay unset.
    std::size_t index = 0;
    const auto numbers = [&](auto&... values) { (visit(index++, values), ...); };
    const auto vectors = [&](auto&... values) { (numbers(values.x, values.y, values.z), ...); };

    numbers(pose.travel, pose.leap);
    vectors(pose.position, pose.turn, pose.hips, pose.chest, pose.head);
    for (LimbPose& limb : pose.limbs) {
        vectors(limb.at);
        numbers(limb.out, limb.point, limb.size);
    }
}

}  // namespace

void LimbPose::Describe(Fields& fields) {
    fields.Required("at", at)("out", out)("point", point)("size", size);
    fields.Check(size > 0, "size", "must be positive");
}

Pose::Channels Pose::ToChannels() const {
    Pose pose = *this;
    for (const Limb hand : HANDS) pose[hand].at = ToSwing(pose[hand].at);
    Channels channels;
    ForEachChannel(pose, [&](std::size_t index, float value) { channels[index] = value; });
    return channels;
}

Pose Pose::FromChannels(const Channels& channels) {
    Pose pose;
    ForEachChannel(pose, [&](std::size_t index, float& value) { value = channels[index]; });
    for (const Limb hand : HANDS) pose[hand].at = FromSwing(pose[hand].at);
    return pose;
}

Pose Pose::Mirrored() const {
    Pose mirrored = *this;
    mirrored.position.x = -position.x;
    // Flipping x leaves a lean as it is but reverses twist and tilt. A limb's `out` needs no
    // change, being measured away from the body on either side.
    for (Vec3* angles : {&mirrored.turn, &mirrored.hips, &mirrored.chest, &mirrored.head}) *angles *= Vec3(1, -1, -1);
    for (LimbPose& limb : mirrored.limbs) limb.at.x = -limb.at.x;
    std::swap(mirrored[Limb::RightHand], mirrored[Limb::LeftHand]);
    std::swap(mirrored[Limb::RightFoot], mirrored[Limb::LeftFoot]);
    return mirrored;
}

Quat PoseRotation(Vec3 angles) {
    return AngleAxis(angles.x, RIGHT) * AngleAxis(angles.z, FORWARD) * AngleAxis(angles.y, UP);
}

Pose BlendPoses(const Pose& from, const Pose& to, float progress) {
    Pose::Channels channels = from.ToChannels();
    const Pose::Channels goal = to.ToChannels();
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i] += (goal[i] - channels[i]) * progress;
    return Pose::FromChannels(channels);
}

void LiftSteppingFeet(Pose& between, const Pose& from, const Pose& to, float progress) {
    for (const Limb foot : FEET) {
        if (std::max(from[foot].at.y, to[foot].at.y) > STANDING_HEIGHT) continue;
        // A step of 0.4 rises by 0.1, and from 0.56 on the height stays at 0.14. The sine is 0 at
        // both ends, so the poses there are met unlifted; clamping keeps an overshooting progress
        // from pushing the foot down.
        const float height = std::min(glm::distance(from[foot].at, to[foot].at) * STEP_HEIGHT_PER_LENGTH, HIGHEST_STEP);
        between[foot].at.y += height * std::sin(PI * Clamp01(progress));
    }
}

}  // namespace vantor
