#include "engine/graphics/MeshLook.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace vantor {
namespace {

constexpr float SHADOW_DETAIL = 0.35f;

}  // namespace

void MeshLook::Describe(Fields& fields, std::string_view defaultMaterial) {
    fields.Required("mesh", _mesh)("material", _material)("palette", _palette)("shadows", _shadows);
    if (!fields.IsLoading()) return;

    fields.Check(_mesh != nullptr, "mesh", "is missing");
    for (const auto& [slot, color] : _palette) {
        fields.Check(_mesh->HasSlot(slot), "palette", "has the slot \"" + slot + "\", which the mesh lacks");
    }
    if (!_material) _material = &Resources::Load<Material>(defaultMaterial);
}

const Geometry& MeshLook::GetGeometry() const {
    if (!_geometry) _geometry = &_mesh->GetGeometry(_palette);
    return *_geometry;
}

const Geometry& MeshLook::ShadowGeometry() const {
    if (!_shadowGeometry) _shadowGeometry = &_mesh->GetGeometry({}, SHADOW_DETAIL);
    return *_shadowGeometry;
}

}  // namespace vantor
