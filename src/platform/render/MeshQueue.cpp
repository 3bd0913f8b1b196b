/*
 * Sorts the enabled meshes of a frame into those in view, those with baked shadows and those with
 * live ones. Rigid meshes are uploaded once and placed by a matrix, while skinned ones are posed
 * and uploaded afresh for each use. The lists hold pointers into the buffer stores, so both stores
 * must keep their elements in place as they grow.
 */
#include "platform/render/MeshQueue.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "platform/gl/ShaderProgram.h"

namespace vantor {
namespace {

constexpr float DISTANT_PIXELS_PER_METRE = 80;
constexpr float SHADOW_REACH = 4;  // how far out of view a live caster may stand and still matter

}  // namespace

void MeshDraw::Submit(const ShaderProgram& program, const Mat4& toClip) const {
    const glm::mat3 linear(model);
    program.Set("uModel", model);
    // The inverse transpose keeps normals upright on the surface under uneven scaling.
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    // A mirroring matrix has a negative determinant and turns the winding round, so culling would
    // otherwise remove the wrong side.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    if (isPosed) return buffer->Draw(0, geometry->indices.size());

    // Including the model matrix puts the frustum in model space, where the chunk bounds can be
    // tested as they are.
    const Frustum view(toClip * model);
    for (const Geometry::Chunk& chunk : geometry->chunks) {
        if (view.Sees(chunk.bounds)) buffer->Draw(chunk.firstIndex, chunk.indexCount);
    }
}

VertexBuffer MeshQueue::NewBuffer() {
    return VertexBuffer({{3}, {3}, {4, GL_UNSIGNED_BYTE}, {4, GL_UNSIGNED_BYTE}});
}

void MeshQueue::Gather(const Mat4& toClip, float pixelsPerMetre) {
    _visible.clear();
    _bakedCasters.clear();
    _liveCasters.clear();
    // Hands the posed buffers out from the start again, so that they are reused from frame to
    // frame.
    _posedInUse = 0;
    MeshLook::BuildOneForeseen();

    const Frustum view(toClip);
    MeshRenderer::ForEachEnabled([&](const MeshRenderer& renderer) {
        const MeshLook& look = renderer.Look();
        const Mat4 model = renderer.Object().WorldTransform().ToMatrix();
        if (Add(Place(look, look.GetGeometry(), model), view)) {
            _liveCasters.push_back(Place(look, look.GetGeometry(Fineness::Shadow), model));
        }
    });
    SkinnedMeshRenderer::ForEachEnabled([&](SkinnedMeshRenderer& renderer) {
        const float depth = (toClip * Vec4(renderer.Object().Position(), 1)).w;
        // Multiplying instead of dividing copes with a depth of 0 or less, which gives full
        // detail. At 1080 pixels per metre the switch comes beyond a depth of 13.5.
        const auto fineness = pixelsPerMetre < DISTANT_PIXELS_PER_METRE * depth ? Fineness::Distant : Fineness::Full;
        if (Add(Pose(renderer, renderer.Look().GetGeometry(fineness)), view)) {
            _liveCasters.push_back(Pose(renderer, renderer.Look().GetGeometry(Fineness::Shadow)));
        }
    });
}

bool MeshQueue::Add(const MeshDraw& draw, const Frustum& view) {
    if (draw.bounds.IsEmpty()) return false;
    if (view.Sees(draw.bounds)) {
        const auto farEdge = [](const MeshDraw& other) { return other.bounds.max.z; };
        // Keeps the list sorted by the far edge in world z: a mesh that ends at 3 goes before one
        // that ends at 5, and equals keep their order of arrival.
        _visible.insert(std::ranges::upper_bound(_visible, farEdge(draw), {}, farEdge), draw);
    }
    // Baked casters are noted even out of view, since a list that changed with the camera would
    // make GroundShadows bake again.
    if (draw.look->GetShadows() == Shadows::Baked) _bakedCasters.push_back(draw);
    return draw.look->GetShadows() == Shadows::Live &&
           view.Sees({draw.bounds.min - SHADOW_REACH, draw.bounds.max + SHADOW_REACH});
}

MeshDraw MeshQueue::Place(const MeshLook& look, const Geometry& geometry, const Mat4& model) {
    // Keyed by address, so all renderers that share a geometry share its buffer.
    auto found = _rigidBuffers.find(&geometry);
    if (found == _rigidBuffers.end()) {
        found = _rigidBuffers.emplace(&geometry, NewBuffer()).first;
        found->second.SetVertices(std::as_bytes(std::span(geometry.vertices)), GL_STATIC_DRAW);
        found->second.SetIndices(geometry.indices, GL_STATIC_DRAW);
    }
    return {&look, &geometry, &found->second, model, geometry.bounds.Transformed(model), false};
}

MeshDraw MeshQueue::Pose(SkinnedMeshRenderer& renderer, const Geometry& geometry) {
    // A deque does not move its elements when it grows at the end, so the draws already gathered
    // keep valid buffer pointers.
    if (_posedInUse == _posedBuffers.size()) _posedBuffers.push_back({NewBuffer()});
    PosedBuffer& posed = _posedBuffers[_posedInUse++];
    // The indices are uploaded again only when this slot last held another geometry.
    if (std::exchange(posed.geometry, &geometry) != &geometry)
        posed.buffer.SetIndices(geometry.indices, GL_STATIC_DRAW);

    const Bounds bounds = renderer.Skin(geometry, _posedVertices);
    posed.buffer.SetVertices(std::as_bytes(std::span(_posedVertices)));
    // Skinning has already put the vertices in world space, hence the identity matrix.
    return {&renderer.Look(), &geometry, &posed.buffer, Mat4(1), bounds, true};
}

}  // namespace vantor
