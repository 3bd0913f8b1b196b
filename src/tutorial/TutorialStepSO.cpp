/*
 * Binds the eleven fields of a tutorial step to the keys that stand for them in its data; each key
 * is spelled exactly like its field, so a renamed key no longer matches older data.
 */
#include "tutorial/TutorialStepSO.h"

#include "battle/enemy/EnemyLineRecording.h"
#include "engine/assets/Fields.h"

namespace vantor {

void TutorialStepSO::Describe(Fields& fields) {
    fields("PatternName", PatternName)("RequiredAnchor", RequiredAnchor)("VisualizationAnchor", VisualizationAnchor);
    fields("RequiredDirection", RequiredDirection)("AnyDirection", AnyDirection);
    fields("InstructionText", InstructionText)("LineRecording", LineRecording);
    fields("TriggerRagdollOnHit", TriggerRagdollOnHit)("StartingAnimationState", StartingAnimationState);
    fields("ApplyRootMotion", ApplyRootMotion)("RequireHitToComplete", RequireHitToComplete);
}

}  // namespace vantor
