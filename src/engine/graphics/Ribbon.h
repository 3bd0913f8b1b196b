#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

/// A flat band along a polyline, turned towards an eye, with its corners smoothed. It keeps its storage between builds.
class Ribbon {
public:
    struct Vertex {
        Vec3 position;
        Vec2 offset;     // from the spine, in half widths: where its length passes 1 lies outside the round ends
        float progress;  // 0 at the first point, 1 at the last
    };

    /// `startScale` narrows the band towards its first point. A single point gives a dot, and none gives nothing.
    void Build(std::span<const Vec3> points, float width, float startScale, Vec3 eye);

    std::span<const Vertex> Vertices() const { return _vertices; }

    /// Three for each triangle.
    std::span<const std::uint32_t> Indices() const { return _indices; }

private:
    void Smooth(std::span<const Vec3> points);
    void AddRung(Vec3 center, Vec3 side, float overhang, float progress, bool joined);

    std::vector<Vec3> _spine;
    std::vector<Vec3> _scratch;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace vantor
