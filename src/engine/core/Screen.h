#pragma once

#include "engine/core/Math.h"

namespace vantor {

/// The surface that the game is drawn on. Screen positions are in pixels from the top left.
namespace Screen {

Vec2 Size();
float Aspect();

/// For the host, whenever the surface changes.
void SetSize(Vec2 pixels);

}  // namespace Screen
}  // namespace vantor
