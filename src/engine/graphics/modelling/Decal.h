#pragma once

#include "engine/graphics/modelling/Form.h"
#include "engine/graphics/modelling/Surface.h"

namespace vantor {

/// Lays a decal's outline onto `host`, as seen from the host's origin, which must be inside it. The result is in the
/// host's space and takes on its normals, so that it is lit like paint. Empty if the host is.
Surface ProjectDecal(const Form& form, const Surface& host, float detail);

}  // namespace vantor
