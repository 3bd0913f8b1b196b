#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Geometry.h"
#include "engine/graphics/MeshLook.h"

namespace vantor {

/// Draws a mesh whose shapes follow bones: the objects of those names below this one. It is made from data only; its
/// fields are those of `MeshLook`.
///
/// The mesh is modelled in this object's space, round the bones as they stand when the component is created. From then
/// on a bone may go anywhere, even out of the hierarchy, as a ragdoll's do.
class SkinnedMeshRenderer final : public Drawable<SkinnedMeshRenderer> {
public:
    void Describe(Fields& fields) override;

    const MeshLook& Look() const { return _look; }

    /// Fills `posed` with the vertices of `geometry` (one of the look's) in world space, and returns their bounds.
    /// These are empty when there is nothing to draw: a bone has been destroyed, or was never there, which is logged.
    Bounds Skin(const Geometry& geometry, std::vector<Geometry::Vertex>& posed);

private:
    struct Bone {
        std::string name;
        Handle<SceneObject> object;
        Transform rest;  // in this object's space
    };

    /// From the mesh's space to the world.
    struct Motion {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    void OnCreate() override;
    bool FollowBones(const Geometry& geometry);
    Mat4 Blend(const Geometry::Binding& binding) const;

    MeshLook _look{Shadows::Live};
    std::vector<Bone> _bones;
    std::vector<Motion> _motions;  // this object's, then one for each bone of the geometry in hand
    std::vector<Mat4> _matrices;   // one for each of its bindings
    bool _broken = false;
};

}  // namespace vantor
