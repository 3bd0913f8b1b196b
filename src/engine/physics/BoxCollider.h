#pragma once

#include "engine/physics/Collider.h"

namespace vantor {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::unique_ptr<btConvexShape> BuildShape(Vec3 scale) const override;
    Transform LocalPose() const override { return {_center}; }

    Vec3 _center{0};
    Vec3 _size{1};
};

}  // namespace vantor
