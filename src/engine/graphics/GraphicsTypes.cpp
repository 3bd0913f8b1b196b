/*
 * Ties the names that data files use to the graphics classes, so that assets and components can be
 * made from text.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace vantor {

// Each string is what a file writes as an asset's "type" or as a component's key, so renaming one
// here breaks the files that use it.
void RegisterGraphicsTypes(TypeRegistry& types) {
    types.AddAsset<Material>("Material");
    types.AddAsset<Mesh>("Mesh");
    types.AddComponent<Atmosphere>("Atmosphere");
    types.AddComponent<LineRenderer>("LineRenderer");
    types.AddComponent<MeshRenderer>("MeshRenderer");
    types.AddComponent<ParticleSystem>("ParticleSystem");
    types.AddComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

}  // namespace vantor
