#pragma once

#include "battle/DuelFixture.h"
#include "engine/ui/Text.h"
#include "sound/SoundTypes.h"
#include "tutorial/TutorialTypes.h"

namespace vantor {

/// The duel, under the shipped tutorial's overlay.
class LessonFixture : public DuelFixture {
protected:
    LessonFixture() {
        RegisterSoundTypes(types);
        RegisterTutorialTypes(types);
        StartDuel();
    }

    /// `steps` is a list in JSON, `hand` and `hint` the fields of the hand pointer and of the hint that differ.
    /// Success and failure each take a second.
    void SpawnOverlay(std::string_view steps = "[]", std::string_view hand = "{}", std::string_view hint = "{}") {
        overlay = &Spawn(fmt::format(R"({{"extends": "tutorial/Tutorial", "components": {{"TutorialManager": {{
            "_steps": {}, "_successDelay": 1, "_completionDelay": 3, "_enemySpawnOverrides": [null, "FarMark"]}},
            "TutorialHintUI": {}}},
            "children": {{"FarMark": {{"position": [3, 0, 0]}},
                "HandPointer": {{"components": {{"TutorialHandPointer": {}}}}}}}}})",
                                     steps, hint, hand));
    }

    bool IsShown(std::string_view name) const { return overlay->Find(name)->IsActiveInHierarchy(); }

    /// Empty while none is shown.
    std::string Feedback() const {
        return IsShown("Feedback") ? overlay->Find("Feedback")->Get<Text>()->GetText() : "";
    }

    Handle<SceneObject> overlay;
};

}  // namespace vantor
