/*
 * Adds one entry to the draw list, pairing the frame with the tinted blur style.
 */
#include "engine/ui/BackgroundBlur.h"

#include "engine/assets/Fields.h"

namespace vantor {

void BackgroundBlur::Describe(Fields& fields) {
    fields("tint", _style.tint);
}

void BackgroundBlur::Draw(const UIFrame& frame, UIDrawList& list) const {
    list.push_back({frame, _style});
}

}  // namespace vantor
