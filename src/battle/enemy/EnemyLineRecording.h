#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace vantor {

/// A stroke drawn once, for enemies and the tutorial's hand to draw again. Made by `vantor-assets line-recording`.
class EnemyLineRecording final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Takes a stroke of world points, and works the measures out.
    void SetStroke(std::span<const Vec3> worldPoints);

    std::string ShapeLabel;    // the name of an `EnemyPattern`
    std::vector<Vec3> Points;  // offsets from the first, in world units
    float TotalLength = 0;
    float XSpan = 0;  // from the first point to the last
};

}  // namespace vantor
