#pragma once

#include <span>
#include <vector>

#include "platform/gl/RenderTarget.h"
#include "platform/render/MeshQueue.h"

namespace vantor {

class Programs;
struct FrameUniforms;

/// Soft shadows on the ground: the casters are flattened along the light into two blurred maps of the plane y = 0. One
/// holds the scenery and is redrawn only when that changes; the other, finer one follows the fighters.
class GroundShadows {
public:
    GroundShadows();

    /// Chooses the ground that each map covers in this frame, and writes that into `frame`.
    void Aim(const MeshQueue& meshes, FrameUniforms& frame);

    /// Brings both maps up to date and binds them to their texture units. The frame's uniforms must be in place.
    void Draw(const MeshQueue& meshes, Programs& programs);

private:
    struct Map {
        Map(glm::ivec2 texels, Vec2 metres) : sharp(texels, GL_R8), soft(texels, GL_R8), size(metres) {}

        /// From the ground's x and z to the map's 0 to 1: scale in xy, offset in zw.
        Vec4 Area() const { return {1.0f / size, 0.5f - center / size}; }

        RenderTarget sharp;
        RenderTarget soft;
        Vec2 size;
        Vec2 center{0};
        Vec3 toLight = UP;
        float swell = 0;  // how much its casters are fattened
    };

    struct Baked {
        bool operator==(const Baked&) const = default;

        const Geometry* geometry;
        Mat4 model;
    };

    static Rect Footprint(const Map& map, std::span<const MeshDraw> casters);
    bool NoteBaked(std::span<const MeshDraw> casters);
    static void Redraw(const Map& map, std::span<const MeshDraw> casters, Programs& programs);

    Map _scenery;
    Map _fighters;
    Vec3 _bakedToLight{0};
    std::vector<Baked> _baked;
};

}  // namespace vantor
