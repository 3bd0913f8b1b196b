#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/graphics/modelling/Paint.h"

namespace vantor {

class Fields;
class Material;
class Mesh;
struct Geometry;

/// A mesh's part in the shadows, which all fall on the ground: the plane y = 0 and whatever lies close to it.
enum class Shadows {
    None,
    Receive,  // it is ground
    Baked,    // it casts and stands still: the shadows of all such meshes are redrawn whenever one changes
    Live,     // it casts and may move
};

/// How finely a mesh is divided.
enum class Fineness {
    Full,
    Distant,  // as good as full while a metre covers no more than about 80 pixels
    Shadow,   // good enough for a blurred shadow
};

/// The fields that both kinds of mesh renderer have: "mesh", "material", "palette" and "shadows".
class MeshLook final : public Tracked {
public:
    explicit MeshLook(Shadows shadows) : _shadows(shadows) {}

    /// `defaultMaterial` is the path of the one to use when the file names none.
    void Describe(Fields& fields, std::string_view defaultMaterial);

    /// These two need a look that has been loaded.
    const Material& GetMaterial() const { return *_material; }
    const Geometry& GetGeometry(Fineness fineness = Fineness::Full) const;

    Shadows GetShadows() const { return _shadows; }

    /// Notes that a geometry will be wanted. Objects are often spawned well before they are shown, so a renderer that
    /// calls `BuildOneForeseen` each frame spreads the building over that time. A note ends with its look.
    void Foresee(Fineness fineness);
    static void BuildOneForeseen();

private:
    const Mesh* _mesh = nullptr;
    const Material* _material = nullptr;
    Palette _palette;
    Shadows _shadows;
    mutable std::array<const Geometry*, 3> _geometries{};  // by fineness
};

}  // namespace vantor
