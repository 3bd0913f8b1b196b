/*
 * Interpolates between timed poses. Keys are stored with their travel added to hips and feet, so a
 * planted foot has the same coordinates in each of them; sampling blends in that space and then
 * takes the blended travel off again. `Sample` picks the segment, `Between` eases the time and
 * chooses a spline or a straight blend, and feet are lifted last. The ease of a segment is that of
 * the key at its end.
 */
#include "engine/animation/PoseTrack.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr float OVERSHOOT_TENSION = 1.7f;  // shoots a tenth past

float Eased(KeyEase ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - left * left;
        case KeyEase::Snap: return 1 - left * left * left * left;
        // Starts at 1 + 1 * (0 - 1) = 0, peaks at about 1.1 near t = 0.58, and ends at exactly 1.
        case KeyEase::Overshoot: return 1 + left * left * (OVERSHOOT_TENSION * t - left);
        // Left linear here, because `Spline` does its own smoothing.
        case KeyEase::Smooth:
        case KeyEase::Linear: break;
    }
    return t;
}

Pose Shifted(Pose pose, float forward) {
    pose.position.z += forward;
    for (const Limb foot : FEET) pose[foot].at.z += forward;
    return pose;
}

}  // namespace

void PoseTrack::Add(float time, KeyEase ease, const Pose& pose) {
    _keys.push_back({time, ease, Shifted(pose, pose.travel)});
}

Pose PoseTrack::Sample(float time) const {
    // `next` is the first key later than `time`, so a time equal to a key's starts the segment
    // after it with progress 0, and the last key's own time gives its pose directly.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Pose pose = next == _keys.begin() ? _keys.front().pose
                      : next == _keys.end() ? _keys.back().pose
                                            : Between(static_cast<std::size_t>(next - _keys.begin()) - 1, time);
    return Shifted(pose, -pose.travel);
}

Pose PoseTrack::Between(std::size_t index, float time) const {
    const Key& from = _keys[index];
    const Key& to = _keys[index + 1];
    const float progress = Eased(to.ease, (time - from.time) / (to.time - from.time));
    Pose pose = to.ease == KeyEase::Smooth ? Spline(index, progress) : BlendPoses(from.pose, to.pose, progress);
    LiftSteppingFeet(pose, from.pose, to.pose, progress);
    return pose;
}

Pose PoseTrack::Spline(std::size_t index, float t) const {
    const float duration = _keys[index + 1].time - _keys[index].time;
    const Pose::Channels leaving = Slopes(index);
    const Pose::Channels arriving = Slopes(index + 1);

    // A cubic Hermite curve, as a smooth step plus the pull of the two slopes.
    Pose::Channels channels = BlendPoses(_keys[index].pose, _keys[index + 1].pose, SmoothStep(t)).ToChannels();
    // Slopes are per second, so `duration` scales them to the segment. The factor t * (1 - t)
    // makes their pull vanish at both keys.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i] += duration * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
    }
    return Pose::FromChannels(channels);
}

Pose::Channels PoseTrack::Slopes(std::size_t index) const {
    Pose::Channels slopes{};
    // The end keys lack a neighbour on one side; with zero slopes the motion starts and ends at
    // rest.
    if (index == 0 || index + 1 == _keys.size()) return slopes;

    const Pose::Channels previous = _keys[index - 1].pose.ToChannels();
    const Pose::Channels current = _keys[index].pose.ToChannels();
    const Pose::Channels next = _keys[index + 1].pose.ToChannels();
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. A channel that turns back or stays still on one side
    // keeps 0.
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float before = (current[i] - previous[i]) / (_keys[index].time - _keys[index - 1].time);
        const float after = (next[i] - current[i]) / (_keys[index + 1].time - _keys[index].time);
        // The harmonic mean is never steep enough to carry the curve past a key.
        if (before * after > 0) slopes[i] = 2 * before * after / (before + after);
    }
    return slopes;
}

}  // namespace vantor
