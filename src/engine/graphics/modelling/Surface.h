#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

/// The triangles of one form while it is being made. A triangle (a, b, c) faces along cross(b - a, c - a).
struct Surface {
    struct Point {
        Vec3 position;
        int station = 0;  // which of `stations` it belongs to, if there are any
        Vec3 normal{0};
    };

    /// A cross-section of a tube: `blend` of the way from the node `node` to the next.
    struct Station {
        Vec3 center;
        std::size_t node;
        float blend;
    };

    using Triangle = std::array<std::uint32_t, 3>;

    /// Reads the points as rows of `rowLength` and joins each row to the next; `wraps` also joins a row's two ends.
    void Loft(std::size_t rowLength, bool wraps = true);

    /// Closes both ends of a loft. `cap` triangulates one row, in the order of its points; none means a fan.
    void CapEnds(std::size_t rowLength, std::span<const Triangle> cap = {});

    /// Merges points that coincide and drops the triangles that this flattens.
    void Weld();

    /// Turns a closed surface so that it faces outwards.
    void FaceOutwards();

    /// Gives each point the mean normal of the triangles round it, splitting it where they meet at more than
    /// `creaseDegrees`.
    void Shade(float creaseDegrees);

    std::vector<Point> points;
    std::vector<Triangle> triangles;
    std::vector<Station> stations;
};

}  // namespace vantor
