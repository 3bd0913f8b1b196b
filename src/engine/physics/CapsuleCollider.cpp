/*
 * Builds a Bullet capsule from a segment and a radius, with the pose that lays it along the
 * segment.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/assets/Fields.h"
#include "engine/physics/BulletMath.h"

namespace vantor {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("from", _from)("to", _to)("radius", _radius);
    fields.Check(_radius > 0, "radius", "must be positive");
}

std::unique_ptr<btConvexShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    // Bullet's height leaves out the caps: points 2 apart with a radius of 0.5 give 2, not 3.
    return std::make_unique<btCapsuleShape>(_radius * RadiusScale(scale), glm::length((_to - _from) * scale));
}

Transform CapsuleCollider::LocalPose() const {
    const Vec3 axis = Normalized(_to - _from);
    // Without an axis there is no arc to turn through.
    const Quat rotation = axis == Vec3(0) ? NO_ROTATION : FromBullet(shortestArcQuat(ToBullet(UP), ToBullet(axis)));
    return {(_from + _to) * 0.5f, rotation};
}

}  // namespace vantor
