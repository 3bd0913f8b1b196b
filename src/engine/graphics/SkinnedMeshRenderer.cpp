/*
 * Poses a mesh on the processor from the present transforms of named objects. The rest pose of
 * everything below this object is recorded once, at creation. Each skinning call then works in
 * three stages that share member buffers: the motion of each bone since rest, one blended matrix
 * for each binding, and finally the vertices. The stages must run in that order, as each reads
 * what the one before has filled.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace vantor {

void SkinnedMeshRenderer::Describe(Fields& fields) {
    _look.Describe(fields, "materials/Fighter");
    if (fields.IsLoading()) _look.Foresee(Fineness::Distant);
}

void SkinnedMeshRenderer::OnCreate() {
    // Composed from local poses, so that it holds even while something above is scaled to nothing.
    const auto collect = [this](const auto& self, const SceneObject& parent, const Transform& parentRest) -> void {
        for (const auto& child : parent.Children()) {
            const Transform rest = parentRest * child->LocalTransform();
            // Parents are recorded before their children, and the lookup by name takes the first
            // match, so of two bones with the same name the earlier in this order wins.
            _bones.push_back({child->Name(), child.get(), rest});
            self(self, *child, rest);
        }
    };
    collect(collect, Object(), {});
}

Bounds SkinnedMeshRenderer::Skin(const Geometry& geometry, std::vector<Geometry::Vertex>& posed) {
    if (!FollowBones(geometry)) return {};
    _matrices.clear();
    for (const Geometry::Binding& binding : geometry.bindings) _matrices.push_back(Blend(binding));

    Bounds bounds;
    posed.assign(geometry.vertices.begin(), geometry.vertices.end());
    for (std::size_t i = 0; i < posed.size(); ++i) {
        // Without bones the whole mesh follows the first binding's matrix, and `bindingOf` is not
        // read.
        const Mat4& matrix = _matrices[geometry.bones.empty() ? 0 : geometry.bindingOf[i]];
        posed[i].position = matrix * Vec4(posed[i].position, 1);
        // The 0 leaves out the translation, which must not affect a direction.
        posed[i].normal = matrix * Vec4(posed[i].normal, 0);
        bounds.Include(posed[i].position);
    }
    return bounds;
}

bool SkinnedMeshRenderer::FollowBones(const Geometry& geometry) {
    const auto motion = [](const Transform& now, const Transform& rest) {
        // The inverse takes a point from the mesh's space into that of the resting bone, and the
        // bone's present matrix takes it on into the world.
        return Motion{now.ToMatrix() * glm::inverse(rest.ToMatrix()), now.rotation * glm::conjugate(rest.rotation),
                      now.scale / rest.scale};
    };

    // Slot 0 is this object's own motion, for parts bound to no bone; the geometry's bones follow
    // in their order.
    _motions.assign(1, motion(Object().WorldTransform(), {}));
    for (const std::string& name : geometry.bones) {
        const auto bone = std::ranges::find(_bones, name, &Bone::name);
        // The flag lets this be logged only once for each component, although the lookup fails
        // again on every call.
        if (bone == _bones.end() && !std::exchange(_broken, true)) {
            Log::Error("[SkinnedMeshRenderer] '{}' has no bone '{}'.", Object().Name(), name);
        }
        if (bone == _bones.end() || !bone->object) return false;
        _motions.push_back(motion(bone->object->WorldTransform(), bone->rest));
    }
    return true;
}

// Blends the rotations and not the matrices, so that a cross-section keeps its size however far the joint bends.
Mat4 SkinnedMeshRenderer::Blend(const Geometry::Binding& binding) const {
    // Subtracting `NO_BONE` sends that value to slot 0 and the bones to the slots after it.
    const Motion& from = _motions[binding.bone - Geometry::NO_BONE];
    const Motion& to = _motions[binding.nextBone - Geometry::NO_BONE];
    if (binding.bone == binding.nextBone) return from.matrix;

    const Vec4 pivot(binding.pivot, 1);
    Transform blended{Vec3(0), Slerp(from.rotation, to.rotation, binding.blend),
                      Lerp(from.scale, to.scale, binding.blend)};
    // `blended` still has no translation here, so `Apply` gives where rotation and scale alone put
    // the pivot. The difference moves the pivot exactly to the blend of its two places, which
    // keeps the joint closed.
    blended.position = Vec3(Lerp(from.matrix * pivot, to.matrix * pivot, binding.blend)) - blended.Apply(binding.pivot);
    return blended.ToMatrix();
}

}  // namespace vantor
