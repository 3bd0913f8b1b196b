#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/HumanoidRig.h"
#include "engine/core/Component.h"

namespace vantor {

class AnimatorStates;
struct AnimationEvent;
struct AnimatorState;

/// Plays named states on the `HumanoidRig` below its object, which it leaves at rest until its first frame.
///
/// A clip's events go to the `IAnimationEventTarget`s of the same object: each exactly once, in order, however long the
/// frame is. One that no target knows is logged as an error; an object without any target, such as a preview, only
/// plays. A state that has been left makes no more calls.
///
/// With "switchesStance" the figure leads with its other side while it faces -x, so that its chest stays open to the
/// camera. A move of the right hand is still made with the right hand.
///
/// Disabled, it lets go of the bones and forgets its state. Enabled again, it begins with the start state or with the
/// one asked for meanwhile, and does not blend in from whatever the bones did in between.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the state from its beginning, even if it is the current one, and blends into it from the pose now shown.
    /// An unknown name is logged as an error and changes nothing.
    void CrossFade(std::string_view state, float seconds);

    bool HasState(std::string_view state) const;

    /// The state that is playing or fading in, and the seconds into its clip.
    const std::string& StateName() const;
    float StateTime() const { return _playback.time; }

    /// Scales clips and fades alike; a negative speed counts as 0. Set by an event, it applies from that very moment
    /// of the clip, so 0 holds exactly the event's pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    /// Whether a clip's `travel` moves the parent of the animator's object (the object itself if it has none). Off,
    /// the clip plays on the spot.
    bool AppliesRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

    /// Plays `seconds` on and poses the bones. `AnimationSystem` calls it once a frame.
    void Advance(float seconds);

private:
    struct Playback {
        const std::string* name = nullptr;
        const AnimatorState* state = nullptr;  // null until a state is entered
        float time = 0;
        std::size_t nextEvent = 0;
        bool hasLooped = false;
    };

    struct Fade {
        Pose from;
        float elapsed = 0;
        float duration = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FollowFacing();

    /// Makes a change of what is playing, and blends into the result from the pose now shown.
    template <class Change>
    void FadeThrough(float seconds, Change change);

    void Play(float seconds);
    void PlayTo(float time);

    /// Each returns whether playing may go on in this frame.
    bool FireNextEvent();
    bool PassClipEnd();

    void Call(const AnimationEvent& event);
    bool AreLimbsMirrored() const;
    Pose ClipPose() const;
    Pose BlendedPose() const;

    const AnimatorStates* _states = nullptr;
    std::string _startState = "Idle";
    float _speed = 1;
    bool _applyRootMotion = false;
    bool _switchesStance = false;

    std::optional<HumanoidRig> _rig;
    Playback _playback;
    Fade _fade;
    bool _isStanceSwitched = false;
    bool _hasPosed = false;
    unsigned _stateChanges = 0;
};

}  // namespace vantor
