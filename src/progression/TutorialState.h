#pragma once

#include <string_view>

namespace vantor {

/// Where the player stands with the tutorial. The lesson itself lies on a higher floor; this is what all may ask.
namespace TutorialState {

inline constexpr std::string_view TUTORIAL_DONE_KEY = "TutorialComplete";

/// True until the tutorial has been completed or skipped.
bool ShouldShowTutorial();

/// Both save the preferences.
void MarkComplete();
void Reset();

/// True while the lesson runs.
bool IsTutorialActive();
void SetTutorialActive(bool active);

}  // namespace TutorialState
}  // namespace vantor
