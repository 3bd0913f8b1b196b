/*
 * Turns a list of weighted members into spheres for the camera rig to frame. The first pass finds
 * the weighted centre, and the second pulls each light member towards it and shrinks its radius,
 * so that a member fades out without a jump.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/camera/CameraProxy.h"

namespace vantor {

void TargetGroup::Member::Describe(Fields& fields) {
    fields("object", object)("weight", weight)("radius", radius);
}

void TargetGroup::Describe(Fields& fields) {
    fields("members", _members);
}

void TargetGroup::AddMember(Handle<SceneObject> object, float weight, float radius) {
    _members.push_back({object, weight, radius});
}

void TargetGroup::RemoveMember(Handle<SceneObject> object) {
    // Takes out one entry at most, so an object added twice stays in the group once.
    if (const Member* member = FindMember(object)) _members.erase(_members.begin() + (member - _members.data()));
}

void TargetGroup::Clear() {
    _members.clear();
    ++_composition;
}

TargetGroup::Member* TargetGroup::FindMember(Handle<SceneObject> object) {
    const auto found = std::ranges::find(_members, object, &Member::object);
    return found == _members.end() ? nullptr : &*found;
}

std::span<const TargetGroup::Sphere> TargetGroup::Measure() {
    const auto counts = [](const Member& member) { return member.object && member.weight > 0; };
    Vec3 sum{0};
    float totalWeight = 0;
    for (const Member& member : _members) {
        if (!counts(member)) continue;
        sum += CameraProxy::PositionOf(*member.object) * member.weight;
        totalWeight += member.weight;
    }

    // The buffer is reused, so a span from an earlier call must not be kept.
    _spheres.clear();
    for (const Member& member : _members) {
        if (!counts(member)) continue;
        // The weight is measured against the group's total, up to 1: a lone member at 0.2 gets 0.2
        // / 0.2 and keeps its full radius. At 0.5 in a group of 1 or more, `missing` is 0.5 and
        // 0.875 goes into the smoothing.
        const float missing = 1 - Clamp01(member.weight / std::min(totalWeight, 1.0f));
        const float share =
            SmoothStep(1 - missing * missing * missing);  // holds on to a fading member for most of its fade
        _spheres.push_back(
            {Lerp(sum / totalWeight, CameraProxy::PositionOf(*member.object), share), member.radius * share});
    }
    return _spheres;
}

}  // namespace vantor
