#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace vantor {

/// Whether there is an active object of that name, or visible text holding it.
bool IsShown(std::string_view name);

/// The centre, in pixels, of the topmost such object or text.
std::optional<Vec2> CenterOfShown(std::string_view name);

}  // namespace vantor
