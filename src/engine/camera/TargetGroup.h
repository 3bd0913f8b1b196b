#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace vantor {

/// What the camera rig keeps in view. A member pulls by its weight and takes room by its radius; below a weight of 1
/// it counts only in part, so that fading a weight moves the camera smoothly. Destroyed members are passed over.
class TargetGroup final : public Component {
public:
    struct Member {
        Handle<SceneObject> object;
        float weight = 1;
        float radius = 0.5f;

        void Describe(Fields& fields);
    };

    struct Sphere {
        Vec3 center;
        float radius;
    };

    void Describe(Fields& fields) override;

    void AddMember(Handle<SceneObject> object, float weight, float radius);
    void RemoveMember(Handle<SceneObject> object);
    void Clear();

    /// The first member that is `object`, or null.
    Member* FindMember(Handle<SceneObject> object);
    std::span<const Member> Members() const { return _members; }

    /// The room that the members take as they stand now; empty when none has any weight.
    std::span<const Sphere> Measure();

    /// Goes up with each `Clear`, which tells a new subject from one that has moved.
    int Composition() const { return _composition; }

private:
    std::vector<Member> _members;
    std::vector<Sphere> _spheres;
    int _composition = 0;
};

}  // namespace vantor
