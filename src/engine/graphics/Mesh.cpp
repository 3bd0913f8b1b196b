/*
 * Loads a mesh's shapes, checks their colour slots and total size, and builds geometry on demand.
 * Describe walks the shape tree through Survey, which also gathers the slots of included meshes
 * for HasSlot. GetGeometry then keeps one variant for each pair of palette and detail.
 */
#include "engine/graphics/Mesh.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/modelling/MeshBuilder.h"

namespace vantor {
namespace {

constexpr double MOST_FORMS = 20'000;

// A paint that is not set lacks nothing and passes.
void CheckSlots(Fields& fields, const std::string& owner, const Finish& finish, const Palette& palette) {
    for (const auto* paint : {&finish.color, &finish.top, &finish.patches}) {
        const std::string missing(*paint ? (*paint)->MissingSlot(palette) : "");
        fields.Check(missing.empty(), "palette", "lacks the slot \"" + missing + "\" of " + owner);
    }
}

}  // namespace

void Mesh::Describe(Fields& fields) {
    fields("palette", _palette);
    _finish.Describe(fields);
    fields("shapes", _shapes);
    if (!fields.IsLoading()) return;

    // Starts with the mesh's own slots; Survey adds those of included meshes, so it must run after
    // this.
    _slots = _palette;
    CheckSlots(fields, "the mesh", _finish, _palette);
    _formCount = Survey(fields, _shapes, _palette);
    // The message spells out MOST_FORMS, so change both together.
    fields.Check(_formCount <= MOST_FORMS, "shapes", "come to more than 20000 with their copies");
    _complete = true;
}

double Mesh::Survey(Fields& fields, const std::map<std::string, Shape>& shapes, const Palette& palette) {
    // A double, since nested copies multiply and could overflow an integer before the limit is
    // checked.
    double count = 0;
    for (const auto& [name, shape] : shapes) {
        Palette inside = shape.palette;
        // Inserting keeps existing entries, so a shape's own colours win over those from outside.
        inside.insert(palette.begin(), palette.end());
        CheckSlots(fields, name, shape.finish, inside);

        double each = 1 + Survey(fields, shape.shapes, inside);
        if (shape.mesh) {
            each += shape.mesh->_formCount;
            _slots.insert(shape.mesh->_slots.begin(), shape.mesh->_slots.end());
        }
        // A shape with two plain shapes inside and three copies counts (1 + 2) * 3 = 9.
        count += each * shape.placement.CopyCount();
    }
    return count;
}

const Geometry& Mesh::GetGeometry(const Palette& overrides, float detail) const {
    for (const Variant& variant : _variants) {
        if (variant.detail == detail && variant.overrides == overrides) return variant.geometry;
    }
    // A list never moves its elements, so references handed out earlier stay valid as variants are
    // added.
    _variants.push_back({overrides, detail, MeshBuilder::Build(*this, overrides, detail)});
    return _variants.back().geometry;
}

}  // namespace vantor
