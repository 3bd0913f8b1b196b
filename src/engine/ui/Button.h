#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace vantor {

/// Makes its object's rectangle a button, which squashes under the finger and springs back.
///
/// The object's `Image` is tinted by "normalColor", and on top of that by "pressedColor" or "disabledColor". Out of use
/// it shows "disabledSprite", if there is one, and still keeps presses from what is under it.
class Button final : public UIElement, public IPointerHandler {
public:
    void Describe(Fields& fields) override;
    void Modify(UIPlacement& placement) const override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void SetNormalColor(Color color);

    Event<> OnClick;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerInfo&) override;
    void OnPointerUp(const PointerInfo&) override;
    void OnPointerClick(const PointerInfo&) override;
    void SetPressed(bool pressed);
    void RefreshFace();

    Color _normalColor = WHITE;
    Color _pressedColor{0.86f, 0.86f, 0.9f, 1};
    Color _disabledColor{0.72f, 0.72f, 0.78f, 1};
    const Sprite* _disabledSprite = nullptr;
    float _squash = 0.09f;  // the share of its height that it loses when pressed
    bool _interactable = true;

    bool _pressed = false;
    float _depth = 0;  // 1 when fully pressed; below 0 while it overshoots
    float _startDepth = 0;
    float _progress = 1;
};

}  // namespace vantor
