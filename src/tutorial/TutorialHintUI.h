#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace vantor {

class Text;

/// The lesson's instruction, and its answer to each stroke. It animates in real time.
class TutorialHintUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the instruction and takes away the last answer.
    void Show(std::string_view instruction);
    void Hide();

    /// Pops up praise, which stays until the next instruction.
    void ShowSuccess();

    /// Shakes the reason in, and fades it out after a while.
    void ShowFail(std::string_view reason);

private:
    /// False when there is no text to answer with.
    bool Answer(std::string_view text, Color color);

    Handle<SceneObject> _root;
    Handle<Text> _instructionText;
    Handle<Text> _feedbackText;
    Color _successColor{0, 1, 0, 1};
    Color _failColor{1, 0, 0, 1};
    Color _normalColor = WHITE;
    float _failFadeDelay = 1.2f;
    float _failFadeDuration = 0.6f;
    Tween _fadeTween;
};

}  // namespace vantor
