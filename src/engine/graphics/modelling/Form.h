#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

class Fields;

enum class FormKind { Group, Ellipsoid, Box, Capsule, Cylinder, Torus, Lathe, Tube, Extrude, Plane, Rock, Hill, Decal };

/// A point that a tube passes through.
struct TubeNode {
    void Describe(Fields& fields);

    Vec3 at{0};
    std::optional<float> radius;  // else the tube's
    std::optional<float> depth;   // the radius along z (along y where the tube starts along z), for an oval section
    std::string bone;             // else the shape's; the tube bends smoothly between two nodes of different bones
};

/// The bare geometry of a shape. Each kind has only the fields listed for it in `docs/modelling.md`.
struct Form {
    void Describe(Fields& fields);

    bool IsSolid() const { return kind != FormKind::Group && kind != FormKind::Decal; }

    FormKind kind = FormKind::Group;
    Vec3 size{1};
    Vec3 from{0};
    Vec3 to = UP;
    float radius = 0.5f;
    std::optional<float> endRadius;
    float round = 0;
    float boxiness = 0;
    float thickness = 0.1f;
    std::optional<float> height;
    float arc = 360;
    float depth = 0.1f;
    float cap = 1;
    float peak = 0;
    std::vector<Vec2> points;
    std::vector<TubeNode> path;
    bool curved = false;
    bool closed = false;
    int sides = 0;  // 0 chooses by the radius
    int rings = 1;
    Vec2 cells{1, 1};
    Vec2 center{0};
    Vec2 radii{10};
    int layer = 0;
    float raise = 0;

    Vec2 taper{1, 1};
    float noise = 0;
    float noiseSize = 1;
    int seed = 0;

private:
    void DescribeSize(Fields& fields);
    void DescribeAxis(Fields& fields);
    void DescribeDecal(Fields& fields);
    void DescribeOwnFields(Fields& fields);
};

}  // namespace vantor
