#include "battle/enemy/EnemyLineRecording.h"

#include "battle/line/LinePath.h"
#include "engine/assets/Fields.h"

namespace vantor {

void EnemyLineRecording::Describe(Fields& fields) {
    fields("ShapeLabel", ShapeLabel)("Points", Points)("TotalLength", TotalLength)("XSpan", XSpan);
}

void EnemyLineRecording::SetStroke(std::span<const Vec3> worldPoints) {
    Points.clear();
    for (Vec3 point : worldPoints) Points.push_back(point - worldPoints.front());
    TotalLength = LinePath(Points).TotalLength();
    XSpan = Points.empty() ? 0 : std::abs(Points.back().x);
}

}  // namespace vantor
