#pragma once

namespace vantor {

class TypeRegistry;

/// Colliders, rigid bodies and joints.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace vantor
