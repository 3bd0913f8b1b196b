#pragma once

#include <vector>

#include "engine/animation/Pose.h"

namespace vantor {

/// How the pose gets to a key from the one before.
enum class KeyEase {
    Smooth,     // flows through the key, and comes to rest there only in the numbers that turn back or stay
    Linear,     // at one speed, as in the middle of a spin
    In,         // ever faster, as in a fall
    Out,        // ever slower, as in a jump
    Snap,       // nearly all the way at once, then settles
    Overshoot,  // shoots past the key and comes back
};

/// Poses at moments in time, and all the poses between them.
///
/// A foot that is at the same spot of the floor in two keys, `travel` taken into account, stays exactly there.
class PoseTrack {
public:
    /// Keys must be added in the order of their times, which must differ.
    void Add(float time, KeyEase ease, const Pose& pose);

    /// Before the first key and after the last, that key's pose. The track must not be empty.
    Pose Sample(float time) const;

private:
    struct Key {
        float time;
        KeyEase ease;
        Pose pose;  // with its travel added to the hips and the feet
    };

    Pose Between(std::size_t index, float time) const;
    Pose Spline(std::size_t index, float t) const;
    Pose::Channels Slopes(std::size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace vantor
