#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>
#include <optional>

namespace vantor {

// Space: +x right, +y up, +z away from the camera. Angles are in degrees. Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// 3t² - 2t³ of `t` clamped to 0..1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Steps towards `target` by at most `maxStep`, landing on it exactly.
float MoveTowards(float current, float target, float maxStep);

/// Equal within a relative 1e-6, or within eight times the smallest float.
bool Approximately(float a, float b);

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector of length 1e-5 or less.
Vec3 Normalized(Vec3 vector);

/// Rolls about z, then pitches about x, then yaws about y. A yaw of 90° turns +z to +x, a pitch of 90° turns it down.
Quat FromEuler(Vec3 degrees);
Quat AngleAxis(float degrees, Vec3 unitAxis);

/// The rotation whose forward axis is `forward`, as upright as it can be. No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

/// Blends along the shorter arc.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
struct Transform {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 ApplyInverse(Vec3 point) const;

    /// `child`, given in this transform's space, in the space outside. Scales multiply by axis: there is no shear.
    Transform operator*(const Transform& child) const;

    Mat4 ToMatrix() const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;  // of unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = UP;
    float distance = 0;  // dot(normal, point) + distance is 0 on the plane

    static Plane Through(Vec3 point, Vec3 normal);

    /// Where the ray meets the plane; nothing when it runs parallel or the plane is not ahead of it.
    std::optional<Vec3> Intersect(const Ray& ray) const;
};

/// A rectangle by its corners with the least and the greatest coordinates.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

}  // namespace vantor
