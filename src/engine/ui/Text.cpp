/*
 * Describes, draws and fades a string with its style; the draw list gets a view of `_text`, so the
 * string must stay unchanged until the list is used.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace vantor {

void Text::Describe(Fields& fields) {
    fields("text", _text);
    _style.Describe(fields);
}

void Text::Draw(const UIFrame& frame, UIDrawList& list) const {
    list.push_back({frame, TextRun{_text, _style}});
}

Tween Text::FadeTo(float alpha, float duration) {
    return Tweens::Value(*this, _style.color.a, alpha, duration, [this](float value) { _style.color.a = value; });
}

}  // namespace vantor
