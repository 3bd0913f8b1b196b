/*
 * Turns a clip's sparse keys into two complete pose tracks, one plain and one mirrored. Loading
 * reads the fields, takes the length from the last key, checks the data and then builds the
 * tracks. Sampling afterwards reads the tracks and no longer needs the keys.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <functional>

#include "engine/assets/Fields.h"

namespace vantor {

void AnimationEvent::Describe(Fields& fields) {
    fields.Required("time", time).Required("call", call);
    fields("value", value)("mirroredValue", mirroredValue)("once", once);
}

void AnimationClip::Key::Describe(Fields& fields) {
    fields.Required("time", time)("ease", ease)("keepsSide", keepsSide);
    fields("travel", travel)("leap", leap);
    fields("position", position)("turn", turn)("hips", hips)("chest", chest)("head", head);
    for (std::size_t i = 0; i < LIMBS.size(); ++i) fields(NameOf(LIMBS[i]), limbs[i]);
}

// The first key must pass this, since it has no earlier key to take its hips and limbs from.
bool AnimationClip::Key::IsWhole() const {
    return position && std::ranges::all_of(limbs, [](const auto& limb) { return limb.has_value(); });
}

void AnimationClip::Key::ApplyTo(Pose& pose) const {
    pose.travel = travel.value_or(pose.travel);
    pose.leap = leap.value_or(pose.leap);
    pose.position = position.value_or(pose.position);
    pose.turn = turn.value_or(pose.turn);
    pose.hips = hips.value_or(pose.hips);
    pose.chest = chest.value_or(pose.chest);
    pose.head = head.value_or(pose.head);
    for (std::size_t i = 0; i < limbs.size(); ++i) pose.limbs[i] = limbs[i].value_or(pose.limbs[i]);
}

void AnimationClip::Describe(Fields& fields) {
    fields("loops", _loops).Required("keys", _keys)("events", _events);
    if (!fields.IsLoading()) return;

    // Must come before `Check`, which tests the length and holds the events against it.
    _length = _keys.empty() ? 0 : _keys.back().time;
    Check(fields);
    BuildTracks();
}

void AnimationClip::Check(Fields& fields) const {
    fields.Check(_length > 0, "keys", "must end after time 0");
    // Looks for a key that is not later than its predecessor, so times 0, 0.2, 0.2 are refused.
    // Events, below, may share a time.
    fields.Check(std::ranges::adjacent_find(_keys, std::greater_equal(), &Key::time) == _keys.end(), "keys",
                 "must each be later than the one before");
    fields.Check(_keys.front().IsWhole(), "keys", "must start with one that places the hips and all four limbs");

    fields.Check(std::ranges::is_sorted(_events, {}, &AnimationEvent::time), "events", "must be in the order of time");
    fields.Check(_events.empty() || (_events.front().time >= 0 && _events.back().time <= _length), "events",
                 "must lie between time 0 and the last key");
}

void AnimationClip::BuildTracks() {
    // Carried from key to key, never reset: if the key at 0 bends the chest and the one at 0.1
    // leaves it out, the second pose has the same bend.
    Pose pose;
    for (const Key& key : _keys) {
        key.ApplyTo(pose);
        _track.Add(key.time, key.ease, pose);

        Pose mirrored = key.keepsSide ? pose : pose.Mirrored();
        // The turn is mirrored even for a key that keeps its side.
        mirrored.turn = pose.Mirrored().turn;
        _mirroredTrack.Add(key.time, key.ease, mirrored);
    }
}

}  // namespace vantor
