#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/line/AnimationStrategies.h"
#include "engine/assets/Asset.h"
#include "recognition/LineDirection.h"
#include "recognition/PatternRecognitionResult.h"

namespace vantor {

class AnimatorStates;
class Fields;

/// The attack of a limb when no pattern's applies.
struct AnchorAnimationMapping {
    std::string AnchorName;
    std::string AnimationStateName;
    std::vector<std::string> ExtraAnimationStateNames;  // each as likely as the first
    bool FollowPath = false;                            // otherwise the clip's root motion moves the fighter

    void Describe(Fields& fields);
};

/// The attack of a pattern. An empty anchor stands for any limb, and `None` for any direction; a row for any limb
/// counts only when it is for any direction too.
struct PatternAnchorAnimationMapping : AnchorAnimationMapping {
    std::string PatternName;
    LineDirection Direction = LineDirection::None;

    void Describe(Fields& fields);
};

/// How long a state's clip takes to carry the fighter along its path.
struct AnimationClipDurationMapping {
    std::string AnimationStateName;
    float DurationSeconds = 0;

    void Describe(Fields& fields);
};

/// A fighter's moves: which animator state answers which stroke. Where rows are equally fitting, the first counts.
///
/// Every state that it names must be one of `_states`, and play a clip that an attack can be made of (see
/// `AnimationEventReceiver::FaultOfAttack`). Loading checks both, and names the row or the clip at fault.
class AttackTable final : public Asset {
public:
    struct Attack {
        std::string_view state;  // empty when no row fits
        bool followPath = true;
    };

    void Describe(Fields& fields) override;

    /// From the most specific row of the pattern, or else from the limb's default.
    Attack Choose(const PatternRecognitionResult& result, LineDirection direction) const;

    /// One second for no state, and with a warning for one that is not listed.
    float GetClipDuration(std::string_view state) const;

    /// Each limb's default state; here the last row of a limb counts.
    AnchorAnimationStrategy::StateMap AnchorStates() const;

private:
    const AnchorAnimationMapping* FindMapping(const PatternRecognitionResult& result, LineDirection direction) const;

    void Check(Fields& fields) const;
    void CheckState(Fields& fields, std::string_view state, const std::string& field) const;

    const AnimatorStates* _states = nullptr;  // those of the fighters that use the table
    std::vector<AnimationClipDurationMapping> _clipDurations;
    std::vector<PatternAnchorAnimationMapping> _patternMappings;
    std::vector<AnchorAnimationMapping> _anchorMappings;
};

}  // namespace vantor
