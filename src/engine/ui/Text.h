#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/UIElement.h"

namespace vantor {

/// Shows UTF-8 text in its object's rectangle. Its fields are "text" and those of `TextStyle`.
class Text final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Draw(const UIFrame& frame, UIDrawList& list) const override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

    /// The colour's alpha fades the outline and the icon too.
    Color GetColor() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }
    Tween FadeTo(float alpha, float duration);

private:
    std::string _text;
    TextStyle _style;
};

}  // namespace vantor
