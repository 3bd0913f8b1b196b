/*
 * Adds physics components to a registry, each under its class name. `MeshCollider` is not among
 * them and takes its vertices from code, through `SetVertices`.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace vantor {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<CapsuleCollider>("CapsuleCollider");
    types.AddComponent<Joint>("Joint");
    types.AddComponent<RigidBody>("RigidBody");
}

}  // namespace vantor
