#include "engine/core/Gizmos.h"

namespace vantor {

void Gizmos::Circle(Vec3 center, Vec3 axis, float radius, Color color) {
    constexpr int SIDES = 20;
    const Quat facing = LookRotation(axis);
    const auto corner = [&](int i) {
        return center + facing * AngleAxis(360.0f * i / SIDES, FORWARD) * RIGHT * radius;
    };
    for (int i = 0; i < SIDES; ++i) Line(corner(i), corner(i + 1), color);
}

void Gizmos::Sphere(Vec3 center, float radius, Color color) {
    for (Vec3 axis : {RIGHT, UP, FORWARD}) Circle(center, axis, radius, color);
}

void Gizmos::Box(Vec3 center, Vec3 size, Quat rotation, Color color) {
    // A corner's three bits pick its sides; an edge joins two corners that differ in one bit.
    const auto corner = [&](int bits) {
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (int axis : {1, 2, 4}) {
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

}  // namespace vantor
