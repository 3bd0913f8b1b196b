#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/Geometry.h"
#include "engine/graphics/modelling/Shape.h"
#include "engine/graphics/modelling/Surface.h"

namespace vantor {

/// Merges the shapes of a mesh into one geometry. The same mesh always gives the same geometry.
class MeshBuilder {
public:
    /// `palette` overrides the mesh's slots, and `detail` scales the detail of every shape.
    static Geometry Build(const Mesh& mesh, const Palette& palette, float detail);

private:
    /// What the shapes above hand down.
    struct Context {
        Mat4 matrix{1};
        const Finish* finish = nullptr;
        const Palette* palette = nullptr;
        const Surface* host = nullptr;  // the nearest solid, which decals lie on
        std::uint64_t seed = 0;         // shared by all the shapes of one copy
        float brightness = 1;
        bool mirrored = false;
    };

    void AddMesh(const Mesh& mesh, Context context);
    void AddShape(const std::string& name, const Shape& shape, const Context& outer);
    void AddForm(const Form& form, const Context& context);
    const Surface& SurfaceOf(const Form& form, const Context& context);
    void Bind(const Form& form, const Surface& surface, const Context& context);
    int BoneIndex(const std::string& name, bool mirrored);
    void Partition(std::span<Geometry::Chunk> pieces, std::vector<std::uint32_t>& indices);

    Geometry _geometry;
    std::vector<Geometry::Chunk> _pieces;
    std::map<std::tuple<const Form*, const Surface*, float, bool>, Surface> _surfaces;
};

}  // namespace vantor
