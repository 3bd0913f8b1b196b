/*
 * Answers a press with the anchor nearest to it; squared distances give the same order without a
 * root.
 */
#include "battle/line/AnchorSelector.h"

#include <algorithm>

namespace vantor {

AnchorPoint AnchorSelector::FindClosest(Vec3 worldPosition) const {
    return std::ranges::min(_provider->GetAnchors(), {}, [&](const AnchorPoint& anchor) {
        return SquaredLength(anchor.WorldPosition - worldPosition);
    });
}

}  // namespace vantor
