#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Bounds.h"

namespace vantor {

/// The triangles of a mesh, ready to draw. Seen from outside, a triangle's corners run clockwise.
struct Geometry {
    static constexpr int NO_BONE = -1;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::array<std::uint8_t, 4> color;
        std::array<std::uint8_t, 4> finish;  // emission, gloss, ink and sway
    };

    /// Neighbouring triangles that are culled as one.
    struct Chunk {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds{};
    };

    /// How a set of vertices follows the skeleton: rigidly, as a bone would that is `blend` of the way from `bone` to
    /// `nextBone`. The two are compared at `pivot`. Bones are indices into `bones`, or `NO_BONE` for the mesh's object.
    struct Binding {
        int bone;
        int nextBone;
        float blend;
        Vec3 pivot;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Chunk> chunks;  // near to far, by where they end along z
    Bounds bounds;

    std::vector<std::string> bones;
    std::vector<Binding> bindings;
    std::vector<std::uint32_t> bindingOf;  // one for each vertex; none when there are no bones
};

}  // namespace vantor
