/*
 * Keeps a stroke as offsets from its first point, so that it can be replayed from another place,
 * and rejects offsets that lie too far out.
 */
#include "battle/enemy/EnemyLineRecording.h"

#include <algorithm>

#include "battle/line/LinePath.h"
#include "engine/assets/Fields.h"

namespace vantor {
namespace {

constexpr float FARTHEST_POINT = 100;  // world units; a stroke is followed at a walking pace, to its end

}  // namespace

void EnemyLineRecording::Describe(Fields& fields) {
    fields("ShapeLabel", ShapeLabel)("Points", Points)("TotalLength", TotalLength)("XSpan", XSpan);
    const auto isInReach = [](Vec3 offset) { return glm::length(offset) <= FARTHEST_POINT; };
    fields.Check(std::ranges::all_of(Points, isInReach), "Points", "must lie within 100 units of the first");
}

void EnemyLineRecording::SetStroke(std::span<const Vec3> worldPoints) {
    Points.clear();
    for (Vec3 point : worldPoints) Points.push_back(point - worldPoints.front());
    TotalLength = LinePath(Points).TotalLength();
    // Only start and end count: a stroke that goes out 3 units and comes back has a span of 0. An
    // empty stroke has no last point to read.
    XSpan = Points.empty() ? 0 : std::abs(Points.back().x);
}

}  // namespace vantor
