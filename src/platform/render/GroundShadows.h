#pragma once

#include <span>
#include <vector>

#include "platform/gl/RenderTarget.h"
#include "platform/render/MeshQueue.h"

namespace vantor {

class Programs;

/// Soft shadows on the ground: the casters are flattened along the light into a blurred map of the plane y = 0.
///
/// Scenery and fighters share the one map, since each lookup costs a software rasteriser as much as all the rest of a
/// ground pixel. The scenery is redrawn only when it changes; a frame touches just the patch round the fighters.
class GroundShadows {
public:
    GroundShadows();

    /// From the ground's x and z to the map's 0 to 1: scale in xy, offset in zw.
    static Vec4 Area();

    /// Brings the map up to date and binds it to its texture unit.
    void Draw(const MeshQueue& meshes, Vec3 toLight, Programs& programs);

private:
    struct Baked {
        bool operator==(const Baked&) const = default;

        const Geometry* geometry;
        Mat4 model;
    };

    bool NoteBaked(std::span<const MeshDraw> casters, Vec3 toLight);

    RenderTarget _sharp;  // the scenery in red, the fighters in green
    RenderTarget _soft;
    std::vector<Baked> _baked;
    Vec3 _bakedToLight{0};
    Bounds _lastLivePatch;
};

}  // namespace vantor
