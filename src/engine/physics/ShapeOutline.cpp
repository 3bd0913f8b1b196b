/*
 * Turns a Bullet shape into debug lines. Points are worked out in the shape's own space, taken
 * through `pose` in Bullet's types and converted last for `Gizmos`.
 */
#include "engine/physics/ShapeOutline.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>

#include "engine/core/Gizmos.h"
#include "engine/physics/BulletMath.h"

namespace vantor {

namespace {

void OutlineCapsule(Gizmos& gizmos, const btCapsuleShape& capsule, const btTransform& pose, Color color) {
    const float radius = capsule.getRadius();
    // Bullet's half height runs from the middle to the centre of a cap, without the radius: with
    // radius 0.5 and half height 0.5 the capsule is 2 high.
    const float reach = capsule.getHalfHeight();
    const auto at = [&](Vec3 local) { return FromBullet(pose * ToBullet(local)); };
    gizmos.Sphere(at(UP * reach), radius, color);
    gizmos.Sphere(at(-UP * reach), radius, color);
    for (Vec3 side : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        gizmos.Line(at(side * radius + UP * reach), at(side * radius - UP * reach), color);
    }
}

void OutlineEdges(Gizmos& gizmos, const btPolyhedralConvexShape& polyhedron, const btTransform& pose, Color color) {
    for (int edge = 0; edge < polyhedron.getNumEdges(); ++edge) {
        btVector3 from;
        btVector3 to;
        polyhedron.getEdge(edge, from, to);
        gizmos.Line(FromBullet(pose * from), FromBullet(pose * to), color);
    }
}

}  // namespace

// The casts are unchecked. What is not polyhedral is taken for a capsule standing along `UP`, so
// another kind of round shape needs a branch of its own.
void OutlineShape(Gizmos& gizmos, const btConvexShape& shape, const btTransform& pose, Color color) {
    if (shape.isPolyhedral()) {
        OutlineEdges(gizmos, static_cast<const btPolyhedralConvexShape&>(shape), pose, color);
    } else {
        OutlineCapsule(gizmos, static_cast<const btCapsuleShape&>(shape), pose, color);
    }
}

}  // namespace vantor
