#include "engine/animation/PoseTrack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantor {
namespace {

Pose Travelled(float travel) {
    Pose pose;
    pose.travel = travel;
    return pose;
}

// Seen in a mirror: whatever lies to one side lies to the other, and each turn about the upright goes the other way.
TEST(PoseTest, AMirroredPoseIsItsReflection) {
    Pose pose;
    pose.position = {0.3f, 0.8f, 0.1f};
    pose.hips = {10, 20, 30};
    pose[Limb::RightHand].at = {0.2f, -0.4f, 0.5f};
    pose[Limb::LeftFoot].at = {-0.15f, 0, 0.2f};
    const Pose mirrored = pose.Mirrored();
    EXPECT_EQ(mirrored.position, Vec3(-0.3f, 0.8f, 0.1f));
    EXPECT_EQ(mirrored.hips, Vec3(10, -20, -30));
    EXPECT_EQ(mirrored[Limb::LeftHand].at, Vec3(-0.2f, -0.4f, 0.5f));
    EXPECT_EQ(mirrored[Limb::RightFoot].at, Vec3(0.15f, 0, 0.2f));
    EXPECT_EQ(mirrored.Mirrored().ToChannels(), pose.ToChannels());
}

TEST(PoseTrackTest, EveryEaseArrivesAndOnlyOvershootGoesPastTheKey) {
    for (const KeyEase ease :
         {KeyEase::Smooth, KeyEase::Linear, KeyEase::In, KeyEase::Out, KeyEase::Snap, KeyEase::Overshoot}) {
        PoseTrack track;
        track.Add(0, KeyEase::Smooth, Travelled(-50));
        track.Add(1, KeyEase::Smooth, Travelled(0));
        track.Add(2, ease, Travelled(1));
        track.Add(3, KeyEase::Smooth, Travelled(50));

        float farthest = 0;
        for (float time = 1; time < 2; time += 0.01f) farthest = std::max(farthest, track.Sample(time).travel);
        EXPECT_EQ(farthest > 1.001f, ease == KeyEase::Overshoot);
        EXPECT_NEAR(track.Sample(1.0001f).travel, 0, 0.01f);
        EXPECT_NEAR(track.Sample(1.9999f).travel, 1, 0.01f);
    }
}

// A smooth track keeps moving through a key between two rises, at a speed between the two.
TEST(PoseTrackTest, ASmoothTrackPassesThroughAKeyWithoutStopping) {
    PoseTrack track;
    track.Add(0, KeyEase::Smooth, Travelled(0));
    track.Add(1, KeyEase::Smooth, Travelled(1));
    track.Add(2.5f, KeyEase::Smooth, Travelled(2));
    const float speed = (track.Sample(1.001f).travel - track.Sample(0.999f).travel) / 0.002f;
    EXPECT_GT(speed, 1 / 1.5f);
    EXPECT_LT(speed, 1);
}

// The hips are eased where they are in the world, so that hips that keep coming forward while the figure first leans
// and then steps do not stall at the key between.
TEST(PoseTrackTest, HipsThatKeepComingForwardDoNotStallAtAKey) {
    const auto hipsAt = [](float z, float travel) {
        Pose pose = Travelled(travel);
        pose.position.z = z;
        return pose;
    };
    PoseTrack track;
    track.Add(0, KeyEase::Smooth, hipsAt(0, 0));
    track.Add(1, KeyEase::Smooth, hipsAt(0.5f, 0));
    track.Add(2, KeyEase::Smooth, hipsAt(0.5f, 1));
    const auto world = [&](float time) { return track.Sample(time).position.z + track.Sample(time).travel; };
    const float speed = (world(1.001f) - world(0.999f)) / 0.002f;
    EXPECT_GT(speed, 0.5f);
    EXPECT_LT(speed, 1);
    EXPECT_NEAR(track.Sample(2).position.z, 0.5f, 1e-6f);
}

TEST(PoseTrackTest, AStandingFootStaysPutWhileTheOtherStepsOverTheFloor) {
    Pose stepped = Travelled(0.3f);
    stepped[Limb::LeftFoot].at.z = -0.3f;
    stepped[Limb::RightFoot].at.z = 0.3f;
    PoseTrack track;
    track.Add(0, KeyEase::Smooth, Pose());
    track.Add(1, KeyEase::Smooth, stepped);
    track.Add(2, KeyEase::Smooth, Travelled(2));

    for (const float time : {0.2f, 0.5f, 0.8f}) {
        const Pose pose = track.Sample(time);
        EXPECT_LT(glm::length(pose[Limb::LeftFoot].at + FORWARD * pose.travel), 1e-5f);
        EXPECT_GT(pose[Limb::RightFoot].at.y, 0.05f);
    }
}

}  // namespace
}  // namespace vantor
