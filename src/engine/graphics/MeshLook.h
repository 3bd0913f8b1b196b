#pragma once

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

/// The fields that both kinds of mesh renderer have: "mesh", "material", "palette" and "shadows".
class MeshLook {
public:
    explicit MeshLook(Shadows shadows) : _shadows(shadows) {}

    /// `defaultMaterial` is the path of the one to use when the file names none.
    void Describe(Fields& fields, std::string_view defaultMaterial);

    /// These three need a look that has been loaded.
    const Material& GetMaterial() const { return *_material; }
    const Geometry& GetGeometry() const;

    /// A coarser geometry, good enough for a blurred shadow.
    const Geometry& ShadowGeometry() const;

    Shadows GetShadows() const { return _shadows; }

private:
    const Mesh* _mesh = nullptr;
    const Material* _material = nullptr;
    Palette _palette;
    Shadows _shadows;
    mutable const Geometry* _geometry = nullptr;
    mutable const Geometry* _shadowGeometry = nullptr;
};

}  // namespace vantor
