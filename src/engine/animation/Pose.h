#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace vantor {

class Fields;

enum class Limb { RightHand, LeftHand, RightFoot, LeftFoot };

inline constexpr std::array LIMBS{Limb::RightHand, Limb::LeftHand, Limb::RightFoot, Limb::LeftFoot};
inline constexpr std::array HANDS{Limb::RightHand, Limb::LeftHand};
inline constexpr std::array FEET{Limb::RightFoot, Limb::LeftFoot};

constexpr bool IsFoot(Limb limb) {
    return limb == Limb::RightFoot || limb == Limb::LeftFoot;
}

constexpr bool IsRight(Limb limb) {
    return limb == Limb::RightHand || limb == Limb::RightFoot;
}

/// Where an arm or a leg reaches. The elbow or the knee follows by itself, and always bends the natural way.
struct LimbPose {
    /// A wrist is placed from its shoulder, so that it goes along with the chest. A foot is placed in the model's
    /// space, where a height of 0 stands on the floor. A limb that cannot get there points at the place, straight.
    Vec3 at{0};
    float out = 0;    // degrees that the elbow or the knee swings away from the body
    float point = 0;  // degrees that the wrist or the ankle bends; positive points the toes, or lifts a standing heel
    float size = 1;   // of the fist or the foot, which swells to sell a blow

    void Describe(Fields& fields);
};

/// A humanoid's whole posture, in the terms an animator thinks in, facing +z with its right at +x.
///
/// Angles are degrees of [lean forward, twist to the right, tilt to the left], the twist applied first and the lean
/// last. They are not relative to the parent bone, so the head keeps looking ahead while the chest winds up. They are
/// blended as plain numbers: from 0 to 720 is two full turns.
struct Pose {
    static constexpr std::size_t CHANNEL_COUNT = 41;
    using Channels = std::array<float, CHANNEL_COUNT>;

    float travel = 0;  // root motion: how far forward the figure has come since the start of its clip
    float leap = 0;    // height that the figure gives up when its object is already that far off the floor
    Vec3 position{0};  // of the hips
    Vec3 turn{0};      // of all the rest of the pose about the hips, for spins and flips
    Vec3 hips{0};
    Vec3 chest{0};
    Vec3 head{0};
    std::array<LimbPose, LIMBS.size()> limbs;

    LimbPose& operator[](Limb limb) { return limbs[static_cast<std::size_t>(limb)]; }
    const LimbPose& operator[](Limb limb) const { return limbs[static_cast<std::size_t>(limb)]; }

    /// The pose as numbers that can each be blended alone. A wrist is an angle and a distance there, so that it swings
    /// round its shoulder and never passes through it.
    Channels ToChannels() const;
    static Pose FromChannels(const Channels& channels);

    /// With left and right exchanged.
    Pose Mirrored() const;
};

/// The rotation that a pose's three angles stand for.
Quat PoseRotation(Vec3 angles);

/// The pose `progress` of the way between two; beyond 1 it overshoots.
Pose BlendPoses(const Pose& from, const Pose& to, float progress);

/// Turns a slide into a step: in `between`, raises each foot that stands at one place in `from` and another in `to`.
void LiftSteppingFeet(Pose& between, const Pose& from, const Pose& to, float progress);

}  // namespace vantor
