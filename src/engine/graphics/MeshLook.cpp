/*
 * Loads the mesh, material and palette of a renderer and fetches the geometry for each fineness.
 * Loading also queues notes in a list shared across the app, which BuildOneForeseen works off one
 * at a time, oldest first. A geometry wanted before its turn is built at once by GetGeometry.
 */
#include "engine/graphics/MeshLook.h"

#include <deque>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppState.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace vantor {
namespace {

// Indexed by the value of Fineness, so the order must match that enum.
constexpr std::array DETAILS{1.0f, 0.7f, 0.35f};  // by fineness

struct Foreseen {
    Handle<MeshLook> look;
    Fineness fineness;
};

std::deque<Foreseen>& LiveForeseen() {
    auto& foreseen = AppState<std::deque<Foreseen>>();
    // Looks may die while their notes wait; dropping those here lets callers use every entry
    // without a check.
    std::erase_if(foreseen, [](const Foreseen& entry) { return !entry.look; });
    return foreseen;
}

}  // namespace

void MeshLook::Describe(Fields& fields, std::string_view defaultMaterial) {
    fields.Required("mesh", _mesh)("material", _material)("palette", _palette)("shadows", _shadows);
    if (!fields.IsLoading()) return;

    fields.Check(_mesh != nullptr, "mesh", "is missing");
    for (const auto& [slot, color] : _palette) {
        fields.Check(_mesh->HasSlot(slot), "palette", "has the slot \"" + slot + "\", which the mesh lacks");
    }
    if (!_material) _material = &Resources::Load<Material>(defaultMaterial);
    // Distant gets no note here, so unless one is added elsewhere it is built on first use.
    Foresee(Fineness::Full);
    if (_shadows == Shadows::Live) Foresee(Fineness::Shadow);
}

void MeshLook::Foresee(Fineness fineness) {
    LiveForeseen().push_back({this, fineness});
}

void MeshLook::BuildOneForeseen() {
    auto& foreseen = LiveForeseen();
    if (foreseen.empty()) return;
    // If the geometry was fetched in the meantime, this returns the kept one and the note costs
    // next to nothing.
    foreseen.front().look->GetGeometry(foreseen.front().fineness);
    foreseen.pop_front();
}

const Geometry& MeshLook::GetGeometry(Fineness fineness) const {
    const auto level = static_cast<std::size_t>(fineness);
    if (!_geometries[level]) {
        // Shadows ignore the palette, so looks that differ only in colour share one shadow
        // geometry.
        _geometries[level] = &_mesh->GetGeometry(fineness == Fineness::Shadow ? Palette() : _palette, DETAILS[level]);
    }
    return *_geometries[level];
}

}  // namespace vantor
