/*
 * Shows the instruction and the feedback texts. Success and failure both go through Answer, which
 * clears old animations and sets the text before the caller adds its own motion.
 */
#include "tutorial/TutorialHintUI.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace vantor {
namespace {

constexpr float ANSWER_SECONDS = 0.4f;
constexpr Vec3 PUNCH{0.3f};
constexpr int PUNCH_VIBRATO = 5;
constexpr float PUNCH_ELASTICITY = 0.5f;
constexpr float SHAKE_STRENGTH = 8;  // canvas units
constexpr int SHAKE_VIBRATO = 15;

}  // namespace

void TutorialHintUI::Describe(Fields& fields) {
    fields("_root", _root)("_instructionText", _instructionText)("_feedbackText", _feedbackText);
    fields("_successColor", _successColor)("_failColor", _failColor)("_normalColor", _normalColor);
    fields("_failFadeDelay", _failFadeDelay)("_failFadeDuration", _failFadeDuration);
}

void TutorialHintUI::Show(std::string_view instruction) {
    if (_root) _root->SetActive(true);
    if (_feedbackText) _feedbackText->Object().SetActive(false);
    if (!_instructionText) return;
    _instructionText->SetText(instruction);
    _instructionText->SetColor(_normalColor);
}

void TutorialHintUI::Hide() {
    if (_root) _root->SetActive(false);
}

void TutorialHintUI::ShowSuccess() {
    // Answer returns true only with a feedback text present, so the text can be used below
    // unchecked.
    if (!Answer("Great!", _successColor)) return;
    Tweens::PunchScale(_feedbackText->Object(), PUNCH, ANSWER_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY).InRealTime();
}

void TutorialHintUI::ShowFail(std::string_view reason) {
    // Alpha is forced to 1 so that the fade starts from full opacity, whatever the field holds.
    if (!Answer(reason, _failColor.WithAlpha(1))) return;
    Tweens::ShakePosition(_feedbackText->Object(), ANSWER_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO).InRealTime();
    // With the defaults the fade starts after 1.2 seconds and ends at 1.8.
    _fadeTween = _feedbackText->FadeTo(0, _failFadeDuration).SetDelay(_failFadeDelay).InRealTime();
    _fadeTween.OnComplete([text = _feedbackText] { text->Object().SetActive(false); });
}

bool TutorialHintUI::Answer(std::string_view text, Color color) {
    if (!_feedbackText) return false;
    // The fade of an earlier failure would otherwise carry on, and hide the new answer when it
    // completes.
    _fadeTween.Kill();
    Tweens::Kill(_feedbackText->Object());
    _feedbackText->Object().SetActive(true);
    _feedbackText->SetText(text);
    _feedbackText->SetColor(color);
    return true;
}

}  // namespace vantor
