#pragma once

#include "recognition/LineDirection.h"
#include "recognition/Stroke.h"

namespace vantor {

/// Derives a stroke's direction from its first and last points, in x and y.
class LineDirectionAnalyzer {
public:
    /// `None` for fewer than two points, for ends that lie close together, and for a diagonal.
    LineDirection Analyze(Stroke points, bool playerFacingRight) const;

    float MinDisplacement = 0.5f;   // world units that the stroke must cover along x or along y
    float DominanceRatio = 1.5f;    // one axis must exceed the other by more than this factor
    bool InvertHorizontal = false;  // swaps forward and backward
};

}  // namespace vantor
