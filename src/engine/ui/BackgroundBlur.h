#pragma once

#include "engine/ui/UIElement.h"

namespace vantor {

/// While enabled, blurs all that lies behind its object's rectangle and multiplies it by "tint".
class BackgroundBlur final : public UIElement {
public:
    void Describe(Fields& fields) override;
    void Draw(const UIFrame& frame, UIDrawList& list) const override;

private:
    BlurStyle _style;
};

}  // namespace vantor
