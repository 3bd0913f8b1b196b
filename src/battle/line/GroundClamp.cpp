/*
 * Lifts a point out of the ground with one downward ray, and leaves it alone where the ray hits
 * nothing.
 */
#include "battle/line/GroundClamp.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace vantor {

namespace {

constexpr float SEARCH_REACH = 50;  // up and down

}  // namespace

Vec3 ClampToGround(Vec3 point, LayerMask groundLayer, float clearance) {
    // The ray starts 50 above the point, so a point already under the surface still finds it. With
    // ground at 0 and clearance 0.05, a y of -2 becomes 0.05 and a y of 3 stays.
    if (const auto ground = Physics::Raycast({point + UP * SEARCH_REACH, -UP}, 2 * SEARCH_REACH, groundLayer)) {
        point.y = std::max(point.y, ground->y + clearance);
    }
    return point;
}

}  // namespace vantor
