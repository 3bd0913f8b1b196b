#pragma once

namespace vantor {

class TypeRegistry;

/// Materials, meshes and the components that draw.
void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace vantor
