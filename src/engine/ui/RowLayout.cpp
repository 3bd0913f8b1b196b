/*
 * Tallies what the children need along the row, then walks them again to hand out slots: fixed
 * lengths as they are, and equal shares of the rest. One axis index serves both directions, and
 * across the row every slot spans the full size.
 */
#include "engine/ui/RowLayout.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace vantor {

void RowLayout::Describe(Fields& fields) {
    fields("vertical", _vertical)("grow", _grow)("spacing", _spacing).InRange("align", _align, 0, 1);
}

Vec2 RowLayout::Measure(Vec2 size) const {
    if (_grow) size[Axis()] = std::max(size[Axis()], Tally().length);
    return size;
}

void RowLayout::Arrange(Vec2 size, std::vector<Rect>& slots) const {
    const Demand demand = Tally();
    const float room = size[Axis()] - demand.length;
    const float share = demand.sharers > 0 ? std::max(room, 0.0f) / static_cast<float>(demand.sharers) : 0;
    // Sharers use up the spare room, so the row starts at 0. Without them, a spare 60 with an
    // align of 0.5 starts it at 30.
    float next = demand.sharers > 0 ? 0 : room * _align;
    for (const auto& child : Object().Children()) {
        const float own = OwnLength(*child);
        Rect& slot = slots.emplace_back(Rect{Vec2(0), size});
        slot.min[Axis()] = next;
        slot.max[Axis()] = next + (own > 0 ? own : share);
        if (TakesRoom(*child)) next = slot.max[Axis()] + _spacing;
    }
}

RowLayout::Demand RowLayout::Tally() const {
    // Starts one spacing short, since the loop adds one per child but n children have n - 1 gaps.
    Demand demand{-_spacing};
    for (const auto& child : Object().Children()) {
        if (!TakesRoom(*child)) continue;
        const float own = OwnLength(*child);
        demand.length += own + _spacing;
        demand.sharers += own > 0 ? 0 : 1;
    }
    return demand;
}

float RowLayout::OwnLength(const SceneObject& child) const {
    const auto* rect = child.Get<RectTransform>();
    // A child without a `RectTransform`, or with a size of 0 or less along the row, returns 0 and
    // so counts as a sharer.
    return rect ? std::max(rect->Size()[Axis()], 0.0f) : 0;
}

}  // namespace vantor
