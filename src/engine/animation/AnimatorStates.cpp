/*
 * Reads the table of named states and checks each one's clip and successor.
 */
#include "engine/animation/AnimatorStates.h"

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Fields.h"

namespace vantor {

void AnimatorState::Describe(Fields& fields) {
    fields("clip", clip)("mirrored", mirrored)("followsStance", followsStance)("next", next)("fadeOut", fadeOut);
    fields.Check(clip != nullptr, "clip", "is missing");
}

void AnimatorStates::Describe(Fields& fields) {
    fields("states", _states);
    // This runs after the whole map is read, since a state may name one that sorts after it. An
    // empty `next` passes, as nothing has to follow.
    for (const auto& [name, state] : _states) {
        fields.Check(state.next.empty() || Find(state.next), "states",
                     "has no '" + state.next + "' to follow '" + name + "'");
    }
}

const AnimatorState* AnimatorStates::Find(std::string_view name) const {
    const auto found = _states.find(name);
    return found == _states.end() ? nullptr : &found->second;
}

}  // namespace vantor
