/*
 * Grows a stroke by thinning the points it is offered and passing the kept ones to the renderer,
 * whose ribbon can later be baked into a trigger.
 */
#include "battle/line/Line.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/MeshCollider.h"

namespace vantor {

namespace {

constexpr std::size_t EXPECTED_POINTS = 256;

}  // namespace

void Line::Describe(Fields& fields) {
    fields("_renderer", _renderer);
}

void Line::OnCreate() {
    if (!_renderer) _renderer = Sibling<LineRenderer>();
    _points.reserve(EXPECTED_POINTS);
}

void Line::SetPosition(Vec3 worldPoint) {
    // Distance is measured from the last point kept, not the last one offered. After a point at 0,
    // one at 0.06 is dropped, yet 0.12 is kept, so slow strokes still grow.
    if (!_points.empty() && glm::distance(worldPoint, _points.back()) <= RESOLUTION) return;
    _points.push_back(worldPoint);
    if (!_renderer) return;
    const int count = static_cast<int>(_points.size());
    _renderer->SetPositionCount(count);
    _renderer->SetPosition(count - 1, worldPoint);
}

void Line::BakeMeshCollider() {
    // The count is 0 without a renderer, so this also guards the dereference below.
    if (PositionCount() < 2) return;
    std::vector<Vec3> vertices = _renderer->BakeMesh();
    // The baked vertices are in world space, while the collider takes them in the object's own.
    for (Vec3& vertex : vertices) vertex = Object().WorldTransform().ApplyInverse(vertex);
    auto& collider = Object().Add<MeshCollider>();
    collider.SetVertices(std::move(vertices));
    collider.SetTrigger(true);
}

int Line::PositionCount() const {
    return _renderer ? _renderer->PositionCount() : 0;
}

}  // namespace vantor
