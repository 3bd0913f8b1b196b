/*
 * Keeps the surface size in the app's state, 540 by 960 until the host sets another.
 */
#include "engine/core/Screen.h"

#include "engine/core/AppState.h"

namespace vantor {
namespace {

struct Surface {
    Vec2 size{540, 960};
};

}  // namespace

Vec2 Screen::Size() {
    return AppState<Surface>().size;
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

void Screen::SetSize(Vec2 pixels) {
    // A minimum of 1 keeps `Aspect()` from dividing by zero.
    AppState<Surface>().size = glm::max(pixels, Vec2(1));
}

}  // namespace vantor
