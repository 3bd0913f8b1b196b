#pragma once

#include "engine/graphics/modelling/Form.h"
#include "engine/graphics/modelling/Surface.h"

namespace vantor {

/// Sweeps a form's cross-section along the curve through its path, and rounds off both ends.
Surface SweepTube(const Form& form, float detail);

}  // namespace vantor
