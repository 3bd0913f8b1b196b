#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace vantor {

class AnimationClip;

/// A clip under the name that the game asks for it by.
struct AnimatorState {
    const AnimationClip* clip = nullptr;
    bool mirrored = false;
    bool followsStance = false;  // mirrored whole in the switched stance, as it is no move of one particular limb
    std::string next;            // entered when the clip ends; without one it loops or holds its last pose
    float fadeOut = 0.1f;        // seconds of the cross-fade to `next`

    void Describe(Fields& fields);
};

/// All that an `Animator` can play: `{"states": {"Hit": {"clip": "clips/Hit", "next": "Idle"}, ...}}`.
class AnimatorStates final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Null for an unknown name.
    const AnimatorState* Find(std::string_view name) const;

    const std::map<std::string, AnimatorState, std::less<>>& All() const { return _states; }

private:
    std::map<std::string, AnimatorState, std::less<>> _states;
};

}  // namespace vantor
