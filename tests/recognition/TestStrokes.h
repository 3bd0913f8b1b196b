#pragma once

#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

/// Evenly spaced points from the origin to (x, y).
inline std::vector<Vec3> StraightStroke(float x, float y, int count = 10) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(Vec3(x, y, 0) * (static_cast<float>(i) / (count - 1.0f)));
    return points;
}

/// Points on the unit circle, `stepDegrees` apart.
inline std::vector<Vec3> CircleStroke(int count, float stepDegrees) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(stepDegrees * static_cast<float>(i));
        points.emplace_back(std::cos(angle), std::sin(angle), 0);
    }
    return points;
}

}  // namespace vantor
