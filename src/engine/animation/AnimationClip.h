#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/PoseTrack.h"
#include "engine/assets/Asset.h"

namespace vantor {

/// A call that a clip makes when it reaches a moment: see `IAnimationEventTarget`.
struct AnimationEvent {
    float time = 0;
    std::string call;
    int value = 0;
    std::optional<int> mirroredValue;  // in place of `value` when the clip plays mirrored
    bool once = false;                 // in a looping clip, only the first time round

    void Describe(Fields& fields);
};

/// One movement of a humanoid:
///
///     {
///       "type": "AnimationClip",
///       "keys": [
///         {"time": 0, "extends": "clips/poses/Guard"},
///         {"time": 0.1, "ease": "Snap", "chest": [10, -40, 0], "RightHand": {"at": [0, 0, 0.6], "size": 1.3}}
///       ],
///       "events": [{"time": 0.05, "call": "OpenHitWindow", "value": 1}]
///     }
///
/// A key has a time in seconds, a `KeyEase` and any members of a `Pose`, its limbs by their names. What it leaves out
/// is as in the key before; a pose that clips share is a file that their keys extend. A key with `"keepsSide": true`
/// is the same in the mirrored clip but for its `turn`, so that both versions start and end in one stance.
///
/// The clip ends at its last key. Events are listed in the order of their times.
class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// In seconds, above 0.
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    std::span<const AnimationEvent> Events() const { return _events; }

    /// `time` is clamped to the clip.
    Pose Sample(float time, bool mirrored) const { return (mirrored ? _mirroredTrack : _track).Sample(time); }

private:
    struct Key {
        float time = 0;
        KeyEase ease = KeyEase::Smooth;
        bool keepsSide = false;
        std::optional<float> travel, leap;
        std::optional<Vec3> position, turn, hips, chest, head;
        std::array<std::optional<LimbPose>, LIMBS.size()> limbs;

        void Describe(Fields& fields);
        bool IsWhole() const;
        void ApplyTo(Pose& pose) const;
    };

    void Check(Fields& fields) const;
    void BuildTracks();

    bool _loops = false;
    std::vector<Key> _keys;
    std::vector<AnimationEvent> _events;
    float _length = 0;
    PoseTrack _track;
    PoseTrack _mirroredTrack;
};

}  // namespace vantor
