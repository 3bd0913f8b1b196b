#pragma once

#include "engine/graphics/modelling/Form.h"
#include "engine/graphics/modelling/Surface.h"

namespace vantor {

/// The form's finished surface in its own space: tapered, roughened and shaded. Empty for a group or a decal.
Surface BuildSurface(const Form& form, float detail, bool flat);

}  // namespace vantor
