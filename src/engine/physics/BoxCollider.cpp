/*
 * Reads a box as a centre and a full size and builds its Bullet shape.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/assets/Fields.h"
#include "engine/physics/BulletMath.h"

namespace vantor {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center)("size", _size);
    fields.Check(_size.x > 0 && _size.y > 0 && _size.z > 0, "size", "must be positive");
}

std::unique_ptr<btConvexShape> BoxCollider::BuildShape(Vec3 scale) const {
    // Bullet wants half extents, never negative: a size of 2 at a scale of -3 gives 3.
    return std::make_unique<btBoxShape>(ToBullet(glm::abs(_size * scale) * 0.5f));
}

}  // namespace vantor
