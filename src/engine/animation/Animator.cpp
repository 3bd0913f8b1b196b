/*
 * Plays one state's clip at a time and poses the rig with it. `Advance` enters the start state if
 * none is playing, follows the facing, plays the frame's time and applies the pose. `Play` moves
 * from event to event and on past the clip's end, while `PlayTo` moves the clock, the fade and,
 * with root motion, the object. Changes of state or stance go through `FadeThrough`, which blends
 * out of the pose shown so far. `_stateChanges` tells the playing loop that an event has changed
 * the state beneath it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorStates.h"
#include "engine/animation/IAnimationEventTarget.h"
#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace vantor {

namespace {

constexpr float FULL_TURN = 360;
constexpr float STANCE_SWITCH_SECONDS = 0.15f;

}  // namespace

// The old pose must be captured before `change` runs, as it is computed from the playback that
// `change` replaces. The turn is then shifted by whole circles towards the new clip's: from 350 to
// 10 it becomes -10, so the blend covers 20 degrees, not 340.
template <class Change>
void Animator::FadeThrough(float seconds, Change change) {
    _fade = _hasPosed ? Fade{.from = BlendedPose(), .duration = seconds} : Fade{};
    change();

    // Out of a spin or a flip, take the short way round.
    _fade.from.turn += FULL_TURN * glm::round((ClipPose().turn - _fade.from.turn) / FULL_TURN);
}

void Animator::Describe(Fields& fields) {
    fields("states", _states)("startState", _startState)("speed", _speed);
    fields("applyRootMotion", _applyRootMotion)("switchesStance", _switchesStance);
    fields.Check(_states != nullptr, "states", "is missing");
    fields.Check(HasState(_startState), "startState", "is not one of the states");
    fields.Check(_speed >= 0, "speed", "must not be negative");
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!HasState(state)) {
        Log::Error("[Animator] '{}' has no state '{}'.", Object().Name(), state);
        return;
    }

    const auto entered = _states->All().find(state);
    // Points at the table's own key and value, so the caller's string may go away, but the table
    // must stay in place while the state plays.
    FadeThrough(seconds, [&] { _playback = {.name = &entered->first, .state = &entered->second}; });
    ++_stateChanges;
}

bool Animator::HasState(std::string_view state) const {
    return _states && _states->Find(state);
}

const std::string& Animator::StateName() const {
    return _playback.name ? *_playback.name : _startState;
}

void Animator::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
}

void Animator::Advance(float seconds) {
    if (!_rig) return;
    // A state entered before the first frame is kept; otherwise the start state begins without a
    // fade.
    if (!_playback.state) CrossFade(_startState, 0);
    FollowFacing();
    Play(seconds);

    // An event may have disabled the animator.
    if (!_playback.state || !IsActiveAndEnabled()) return;
    const Transform& model = Object().WorldTransform();
    // The second argument is the model's height above y = 0 in its own units: at y = 1 and a scale
    // of 2 it is 0.5.
    _rig->Apply(BlendedPose(), model.position.y / model.scale.y);
    _hasPosed = true;
}

void Animator::OnCreate() {
    try {
        _rig.emplace(Object());
    } catch (const AssetError& fault) {
        // Adds the path of the states file, so that the error can be traced to an asset.
        throw AssetError(fmt::format("{}.json: {}", _states->Path(), fault.what()));
    }
}

void Animator::OnEnable() {
    AppState<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    AppState<AnimationSystem>().Remove(*this);
    if (_rig) _rig->RestoreSizes();
    _playback = {};
    // Goes with the cleared playback: `BlendedPose` needs a state, so the next fade must not try
    // to start from one.
    _hasPosed = false;
    // Counts as a change of state, so an event that disables the animator ends the playing loop.
    ++_stateChanges;
}

void Animator::FollowFacing() {
    // Facing towards negative x counts as switched. When `_switchesStance` is off, a switched
    // stance fades back.
    const bool switched = _switchesStance && Object().Forward().x < 0;
    if (switched != _isStanceSwitched) FadeThrough(STANCE_SWITCH_SECONDS, [&] { _isStanceSwitched = switched; });
}

// Plays from stop to stop (the events and the clip's end), as what happens at one may change all that follows it.
void Animator::Play(float seconds) {
    // The speed is tested each time round because an event may set it to 0, and it is a divisor
    // below.
    while (_playback.state && _speed > 0) {
        const AnimationClip& clip = *_playback.state->clip;
        const bool stopsAtEvent = _playback.nextEvent < clip.Events().size();
        const float stop = stopsAtEvent ? clip.Events()[_playback.nextEvent].time : clip.Length();
        const float reached = _playback.time + seconds * _speed;
        if (reached < stop) return PlayTo(reached);

        // Keeps the time left after the stop, in unscaled seconds. At speed 2, a frame of 0.03 s
        // from time 0 reaches 0.06; with an event at 0.05, 0.005 s remain, which bring the clip to
        // 0.06 after the event.
        seconds = (reached - stop) / _speed;
        PlayTo(stop);
        if (!(stopsAtEvent ? FireNextEvent() : PassClipEnd())) break;
    }
    // A clip shorter than its fade still has to be faded in to the end.
    if (_playback.state && _playback.time == _playback.state->clip->Length()) _fade.elapsed += seconds * _speed;
}

void Animator::PlayTo(float time) {
    // Root motion is the difference in travel before and after the step. `Play` never goes past
    // the clip's end here, so the jump back to time 0 in a loop is not counted as movement.
    const float travelled = _applyRootMotion ? ClipPose().travel : 0;
    _fade.elapsed += time - _playback.time;
    _playback.time = time;
    if (!_applyRootMotion) return;

    const Transform& model = Object().WorldTransform();
    const Vec3 step = model.rotation * (model.scale * FORWARD) * (ClipPose().travel - travelled);
    // Moves the parent if there is one, so the model keeps its place within it.
    SceneObject& root = Object().Parent() ? *Object().Parent() : Object();
    root.SetPosition(root.Position() + step);
}

bool Animator::FireNextEvent() {
    // The index advances before the call, which may replace the playback; advancing afterwards
    // would skip an event of the new state.
    const AnimationEvent& event = _playback.state->clip->Events()[_playback.nextEvent++];
    const unsigned stateChanges = _stateChanges;
    if (!event.once || !_playback.hasLooped) Guarded(event.call, [&] { Call(event); });

    // A state entered by an event starts in the next frame, or two that enter each other would never stop.
    return stateChanges == _stateChanges;
}

bool Animator::PassClipEnd() {
    const AnimatorState& state = *_playback.state;
    if (!state.next.empty()) {
        CrossFade(state.next, state.fadeOut);
    } else if (state.clip->Loops()) {
        // A loop restarts without a fade and begins its events anew. As clip lengths are above 0,
        // each lap uses up some of the frame's time and `Play` comes to an end.
        _playback = {.name = _playback.name, .state = &state, .hasLooped = true};
    } else {
        return false;
    }
    return true;
}

void Animator::Call(const AnimationEvent& event) {
    const int value = AreLimbsMirrored() ? event.mirroredValue.value_or(event.value) : event.value;
    bool hasTarget = false;
    // Walking by index stays valid if a call adds components to the object.
    for (std::size_t i = 0; i < Object().Components().size(); ++i) {
        auto* target = dynamic_cast<IAnimationEventTarget*>(Object().Components()[i].get());
        // The first component that accepts the event ends the search, so later ones do not hear of
        // it.
        if (target && target->CallAnimationEvent(event.call, value)) return;
        hasTarget = hasTarget || target;
    }
    // An object without any event target is passed over silently; the error is for targets that
    // all turn the event down.
    if (hasTarget) {
        Log::Error("[Animator] Nothing on '{}' answers the event '{}' of '{}'.", Object().Name(), event.call,
                   StateName());
    }
}

bool Animator::AreLimbsMirrored() const {
    // The two mirrorings cancel out: a mirrored state that follows a switched stance plays with
    // unmirrored limbs.
    return _playback.state->mirrored != (_isStanceSwitched && _playback.state->followsStance);
}

// In a switched stance, take a state whose limbs are not mirrored: it samples the mirrored track
// and mirrors the result. An ordinary key comes out as written, while a `keepsSide` key comes out
// as the mirrored stance.
Pose Animator::ClipPose() const {
    const AnimationClip& clip = *_playback.state->clip;
    if (!_isStanceSwitched) return clip.Sample(_playback.time, AreLimbsMirrored());

    // The mirror image of the other limb's move is this limb's move out of the other stance.
    return clip.Sample(_playback.time, !AreLimbsMirrored()).Mirrored();
}

Pose Animator::BlendedPose() const {
    const Pose target = ClipPose();
    // Also catches a fade of zero length, which would otherwise divide by zero below.
    if (_fade.elapsed >= _fade.duration) return target;

    const float progress = SmoothStep(_fade.elapsed / _fade.duration);
    Pose pose = BlendPoses(_fade.from, target, progress);
    LiftSteppingFeet(pose, _fade.from, target, progress);
    return pose;
}

}  // namespace vantor
