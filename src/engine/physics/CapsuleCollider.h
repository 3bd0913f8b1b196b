#pragma once

#include "engine/physics/Collider.h"

namespace vantor {

/// All that lies within a radius of the segment between two local points: a sphere when they are the same.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::unique_ptr<btConvexShape> BuildShape(Vec3 scale) const override;
    Transform LocalPose() const override;

    Vec3 _from{0};
    Vec3 _to{0};
    float _radius = 0.5f;
};

}  // namespace vantor
