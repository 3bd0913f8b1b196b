#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "recognition/LineDirection.h"

namespace vantor {

class EnemyLineRecording;

/// The limb that a step speaks of.
enum class AnchorName { None, RightHand, LeftHand, RightFoot, LeftFoot };

/// One step of the lesson: the stroke to draw, how it is shown, and how the dummy stands meanwhile.
struct TutorialStepSO final : Asset {
    void Describe(Fields& fields) override;

    std::string PatternName;                            // compared without regard to case
    AnchorName RequiredAnchor = AnchorName::None;       // none accepts any limb
    AnchorName VisualizationAnchor = AnchorName::None;  // where the hand starts; none for the required limb
    LineDirection RequiredDirection = LineDirection::None;
    bool AnyDirection = false;
    std::string InstructionText;
    const EnemyLineRecording* LineRecording = nullptr;
    bool TriggerRagdollOnHit = false;
    std::string StartingAnimationState;  // the dummy's; empty keeps the present one
    bool ApplyRootMotion = false;
    bool RequireHitToComplete = false;
};

}  // namespace vantor
