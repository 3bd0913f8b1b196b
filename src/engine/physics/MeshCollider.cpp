/*
 * Builds a convex hull from a list of vertices, anew whenever the list is replaced.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/physics/BulletMath.h"

namespace vantor {

namespace {

constexpr float HULL_MARGIN = 0.005f;

}  // namespace

void MeshCollider::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    Invalidate();
}

std::unique_ptr<btConvexShape> MeshCollider::BuildShape(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HULL_MARGIN);
    // False puts off the bounds, which are then computed once for all points.
    for (Vec3 vertex : _vertices) hull->addPoint(ToBullet(vertex * scale), false);
    // Bounds need at least one point.
    if (_vertices.empty()) hull->addPoint({0, 0, 0}, false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace vantor
