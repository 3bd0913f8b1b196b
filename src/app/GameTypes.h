#pragma once

#include "engine/assets/TypeRegistry.h"

namespace vantor {

/// Every component and asset type that the game's files may name.
TypeRegistry GameTypes();

}  // namespace vantor
