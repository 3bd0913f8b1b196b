/*
 * Answers queries by trying the proxies on the given layers one after another. Each follows its
 * object first, so a move since the last step already counts.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"

namespace vantor::Physics {

std::optional<Vec3> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<Vec3> hit;
    for (const auto& proxy : PhysicsWorld::Current().Proxies()) {
        if (!proxy->IsOn(layers)) continue;
        proxy->FollowObject();
        if (const auto distance = proxy->Raycast(ray, maxDistance)) {
            // Shortens the ray for the proxies still to come, so that only a nearer hit can
            // replace this one: after a hit at 4, one at 6 is out of reach.
            maxDistance = *distance;
            hit = ray.At(*distance);
        }
    }
    return hit;
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers) {
    const btSphereShape sphere(radius);
    const btTransform pose = ToBullet(Transform{center});
    for (const auto& proxy : PhysicsWorld::Current().Proxies()) {
        if (!proxy->IsOn(layers)) continue;
        proxy->FollowObject();
        if (proxy->Touches(sphere, pose)) return true;
    }
    return false;
}

}  // namespace vantor::Physics
