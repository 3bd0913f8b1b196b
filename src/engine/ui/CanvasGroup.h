#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UIElement.h"

namespace vantor {

/// Fades its object and all below it, and can put them out of use ("interactable") or let presses through ("blocks").
class CanvasGroup final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Modify(UIPlacement& placement) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    Tween FadeTo(float alpha, float duration);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocks = true;
};

}  // namespace vantor
