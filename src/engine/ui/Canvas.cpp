/*
 * Computes the scale from the screen, and keeps the canvas registered with `UISystem` while
 * enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/UISystem.h"

namespace vantor {

float Canvas::Scale() {
    // The minimum of one pixel avoids a zero scale; 1440 x 1920 gives 1.33 and 1, so 1.
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / REFERENCE_SIZE;
    return std::min(scales.x, scales.y);
}

void Canvas::Describe(Fields& fields) {
    fields("order", _order);
}

void Canvas::OnEnable() {
    UISystem::Current().Add(*this);
}

void Canvas::OnDisable() {
    UISystem::Current().Remove(*this);
}

}  // namespace vantor
