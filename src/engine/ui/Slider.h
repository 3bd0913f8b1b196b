#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace vantor {

/// A value from 0 to 1, shown by the fill amount of the image "fill" and by the place of "knob" across its parent.
/// Either may be left out. While it is interactable, the finger sets it.
class Slider final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    Tween ValueTo(float value, float duration);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    Event<float> OnValueChanged;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerInfo& pointer) override;
    bool OnDragBegin(const PointerInfo&) override;
    void OnDrag(const PointerInfo& pointer) override;
    void Follow(Vec2 pixels);

    Handle<Image> _fill;
    Handle<RectTransform> _knob;
    float _value = 0;
    bool _interactable = true;
};

}  // namespace vantor
