#pragma once

#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Geometry.h"
#include "engine/graphics/MeshLook.h"
#include "platform/gl/VertexBuffer.h"

namespace vantor {

class ShaderProgram;
class SkinnedMeshRenderer;

/// One mesh as it stands in this frame.
struct MeshDraw {
    /// Draws it with the program in use, leaving out the chunks that `toClip` does not see.
    void Submit(const ShaderProgram& program, const Mat4& toClip) const;

    const MeshLook* look;
    const Geometry* geometry;
    const VertexBuffer* buffer;
    Mat4 model;
    Bounds bounds;  // in the world
    bool isPosed;   // its vertices are in world space, and no longer where its chunks say
};

/// Gathers the meshes of a frame, and keeps their vertices on the graphics device.
///
/// Bones are applied here, on the processor: a fighter is drawn twice from the one result, and a software rasteriser
/// is slow to look up a matrix for each vertex.
class MeshQueue {
public:
    /// An empty buffer for the vertices of a `Geometry`.
    static VertexBuffer NewBuffer();

    /// `pixelsPerMetre` is the screen's scale at a distance of 1.
    void Gather(const Mat4& toClip, float pixelsPerMetre);

    /// In view, nearest first.
    std::span<const MeshDraw> Visible() const { return _visible; }

    std::span<const MeshDraw> BakedCasters() const { return _bakedCasters; }
    std::span<const MeshDraw> LiveCasters() const { return _liveCasters; }

private:
    struct PosedBuffer {
        VertexBuffer buffer;
        const Geometry* geometry = nullptr;  // whose indices it holds
    };

    /// Returns whether it needs a live shadow as well.
    bool Add(const MeshDraw& draw, const Frustum& view);
    MeshDraw Place(const MeshLook& look, const Geometry& geometry, const Mat4& model);
    MeshDraw Pose(SkinnedMeshRenderer& renderer, const Geometry& geometry);

    std::vector<MeshDraw> _visible;
    std::vector<MeshDraw> _bakedCasters;
    std::vector<MeshDraw> _liveCasters;
    std::unordered_map<const Geometry*, VertexBuffer> _rigidBuffers;
    std::deque<PosedBuffer> _posedBuffers;
    std::size_t _posedInUse = 0;
    std::vector<Geometry::Vertex> _posedVertices;
};

}  // namespace vantor
