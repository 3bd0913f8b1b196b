#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/graphics/Geometry.h"
#include "engine/graphics/modelling/Shape.h"

namespace vantor {

/// A model written as named, coloured shapes, which are merged into one vertex-coloured geometry:
///
///     { "type": "Mesh", "palette": { "bark": "#7A4E2D", "leaf": "#58B947" },
///       "shapes": {
///         "Trunk": { "shape": "Cylinder", "to": [0, 2, 0], "radius": 0.25, "endRadius": 0.15, "color": "bark" },
///         "Crown": { "shape": "Ellipsoid", "position": [0.5, 2.4, 0], "size": [1.6, 1.2, 1.6],
///                    "color": "leaf*0.7", "top": "leaf", "repeat": { "count": 3, "turn": [0, 120, 0] } } } }
///
/// `docs/modelling.md` is the whole language.
class Mesh final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Built on the first call for each palette and detail, and then kept in place for as long as the mesh.
    const Geometry& GetGeometry(const Palette& overrides = {}, float detail = 1) const;

    const std::map<std::string, Shape>& Shapes() const { return _shapes; }
    const Palette& GetPalette() const { return _palette; }
    const Finish& GetFinish() const { return _finish; }

    /// Whether this mesh or one that it includes has the slot.
    bool HasSlot(std::string_view slot) const { return _slots.contains(slot); }

    /// False while its file is still being read.
    bool IsComplete() const { return _complete; }

private:
    struct Variant {
        Palette overrides;
        float detail;
        Geometry geometry;
    };

    /// Checks the slots that the shapes name, and returns how many forms they come to with all their copies.
    double Survey(Fields& fields, const std::map<std::string, Shape>& shapes, const Palette& palette);

    Palette _palette;
    Palette _slots;
    Finish _finish;
    std::map<std::string, Shape> _shapes;
    double _formCount = 0;
    bool _complete = false;
    mutable std::list<Variant> _variants;
};

}  // namespace vantor
