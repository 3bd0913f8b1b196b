/*
 * Compares only a stroke's two ends, so its path between them has no influence, and calls a
 * direction only when one axis clearly dominates.
 */
#include "recognition/LineDirectionAnalyzer.h"

namespace vantor {

LineDirection LineDirectionAnalyzer::Analyze(Stroke points, bool playerFacingRight) const {
    if (points.size() < 2) return LineDirection::None;

    const Vec2 displacement = points.back() - points.front();
    const Vec2 reach = glm::abs(displacement);
    if (reach.x < MinDisplacement && reach.y < MinDisplacement) return LineDirection::None;

    // With a ratio of 1.5, a displacement of (1, 1.2) passes neither test and counts as diagonal,
    // while (1, 1.6) is Up.
    if (reach.y > reach.x * DominanceRatio) return displacement.y > 0 ? LineDirection::Up : LineDirection::Down;
    if (reach.x > reach.y * DominanceRatio) {
        const bool right = (displacement.x > 0) != InvertHorizontal;
        return right == playerFacingRight ? LineDirection::Forward : LineDirection::Backward;
    }
    return LineDirection::None;
}

}  // namespace vantor
