#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace vantor {

/// The convex hull of a mesh.
class MeshCollider final : public Collider {
public:
    /// The mesh's vertices, in the object's space. Without any, the hull is the object's origin.
    void SetVertices(std::vector<Vec3> vertices);

private:
    std::unique_ptr<btConvexShape> BuildShape(Vec3 scale) const override;
    Transform LocalPose() const override { return {}; }

    std::vector<Vec3> _vertices;
};

}  // namespace vantor
