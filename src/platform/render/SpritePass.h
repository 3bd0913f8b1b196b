#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Gizmos.h"
#include "engine/graphics/ParticleSystem.h"
#include "platform/gl/Texture.h"
#include "platform/gl/VertexBuffer.h"

namespace vantor {

class Programs;

/// Draws particles, all in one call, and the debug view's outlines.
class SpritePass {
public:
    /// Throws `AssetError` when the particle sheet cannot be read.
    SpritePass();

    /// Those of the systems whose "onTop" is as given, system after system, as `viewer` sees them.
    void DrawParticles(bool onTop, const SceneObject& viewer, Programs& programs);

    void DrawOutlines(std::span<const Gizmos::Segment> segments, Programs& programs);

    /// Draws nothing, but spares the first hit the compiling of its shader for the bound target.
    void Rehearse(Programs& programs);

private:
    struct Vertex {
        Vec3 position;
        Vec2 point;
        Color color;  // premultiplied
    };

    void AddParticle(const ParticleSystem& system, const Particle& particle, Vec3 right, Vec3 up);
    void Prepare(Programs& programs) const;
    void Flush(GLenum mode, Programs& programs);

    Texture _sheet;
    VertexBuffer _buffer{{3}, {2}, {4}};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace vantor
