/*
 * Keeps two independent flags: completion is written to the preferences and saved at once, while
 * whether the lesson is running lives in the application's state and is not written there.
 * Changing one leaves the other alone.
 */
#include "progression/TutorialState.h"

#include "engine/core/AppState.h"
#include "engine/core/PreferenceStore.h"

namespace vantor {
namespace {

struct Lesson {
    bool active = false;
};

}  // namespace

bool TutorialState::ShouldShowTutorial() {
    return Prefs().GetInt(TUTORIAL_DONE_KEY) == 0;
}

void TutorialState::MarkComplete() {
    Prefs().SetInt(TUTORIAL_DONE_KEY, 1);
    Prefs().Save();
}

void TutorialState::Reset() {
    Prefs().DeleteKey(TUTORIAL_DONE_KEY);
    Prefs().Save();
}

bool TutorialState::IsTutorialActive() {
    return AppState<Lesson>().active;
}

void TutorialState::SetTutorialActive(bool active) {
    AppState<Lesson>().active = active;
}

}  // namespace vantor
