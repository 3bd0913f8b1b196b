#pragma once

#include <algorithm>

namespace vantor {

/// Chooses how fast and how far to travel along a path so that the run lasts about as long as the attack's clip.
class AnimationSpeedSynchronizer {
public:
    struct Run {
        float speed;   // world units per second
        float length;  // exceeds the path's own when that is under `MinPathLength`
    };

    /// A clip without a duration gets the lowest speed.
    Run Calculate(float rawPathLength, float animationClipDuration) const {
        const float length = std::clamp(rawPathLength, MinPathLength, MaxPathLength);
        if (animationClipDuration <= 0) return {MinTraversalSpeed, length};
        return {std::clamp(length / animationClipDuration, MinTraversalSpeed, MaxTraversalSpeed), length};
    }

    float MinPathLength = 1;
    float MaxPathLength = 10;
    float MinTraversalSpeed = 2;
    float MaxTraversalSpeed = 8;
};

}  // namespace vantor
