/*
 * Does the vector, rotation, transform and plane arithmetic on top of glm, taking and returning
 * degrees and converting to radians inside. Nothing here keeps state. Vectors too short to have a
 * direction become zero, which the look rotation tests for instead of dividing by a tiny length.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace vantor {

float MoveTowards(float current, float target, float maxStep) {
    // Testing the distance first prevents overshoot: from 2 to 10 in steps of 3 the results are 5,
    // 8 and exactly 10.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

bool Approximately(float a, float b) {
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The absolute floor is needed at zero: for two zeros the relative tolerance is 0, and the
    // strict comparison would call them different.
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Quat AngleAxis(float degrees, Vec3 unitAxis) {
    return glm::angleAxis(glm::radians(degrees), unitAxis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NO_ROTATION;
    Vec3 right = Normalized(glm::cross(up, forward));
    // When `up` is parallel to `forward` their cross product vanishes, so another axis that is not
    // parallel stands in. Looking straight up uses FORWARD and gives a right axis of (1, 0, 0).
    if (right == Vec3(0)) right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? FORWARD : UP));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped. Rounding can
    // push the product just past 1, where acos has no result.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With a limit of 0 or more, the division is reached only for an angle above 0. For 90 degrees
    // apart and a limit of 30, the blend is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Transform::ApplyInverse(Vec3 point) const {
    // Undoes Apply in reverse order: move, rotation, scale. The conjugate is the inverse only
    // while the rotation has unit length. An axis scaled to 0 has lost its coordinate and yields
    // 0.
    Vec3 local = glm::conjugate(rotation) * (point - position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
    return local;
}

Transform Transform::operator*(const Transform& child) const {
    return {Apply(child.position), rotation * child.rotation, scale * child.scale};
}

Mat4 Transform::ToMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (Approximately(approach, 0)) return std::nullopt;
    // Solves the plane equation for the distance along the ray. From a height of 5 straight down
    // onto the ground plane, `approach` is -1 and the result 5. A ray that starts on the plane
    // gets 0 and counts as a miss.
    const float along = -(glm::dot(ray.origin, normal) + distance) / approach;
    return along > 0 ? std::optional(ray.At(along)) : std::nullopt;
}

}  // namespace vantor
