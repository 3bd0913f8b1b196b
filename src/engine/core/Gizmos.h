#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantor {

/// Collects the debug view's outlines, in world space, for the renderer to draw over the scene.
class Gizmos {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    void Line(Vec3 from, Vec3 to, Color color) { _segments.push_back({from, to, color}); }
    void Circle(Vec3 center, Vec3 axis, float radius, Color color);
    void Sphere(Vec3 center, float radius, Color color);
    void Box(Vec3 center, Vec3 size, Quat rotation, Color color);

    std::span<const Segment> Segments() const { return _segments; }
    void Clear() { _segments.clear(); }

private:
    std::vector<Segment> _segments;
};

}  // namespace vantor
