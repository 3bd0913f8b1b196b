/*
 * Places children in equal cells row by row, in a grid whose extent follows from the number of
 * children that take room; both measuring and arranging rest on that extent.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vantor {

void GridLayout::Describe(Fields& fields) {
    fields("cell", _cell)("spacing", _spacing)("padding", _padding)("columns", _columns);
    fields.Check(_columns > 0, "columns", "must be positive");
}

Vec2 GridLayout::Measure(Vec2 size) const {
    return glm::max(size, Extent() + 2 * _padding);
}

void GridLayout::Arrange(Vec2 size, std::vector<Rect>& slots) const {
    const Vec2 first((size.x - Extent().x) / 2, _padding);
    int index = 0;
    for (const auto& child : Object().Children()) {
        const Vec2 corner = first + Vec2(index % _columns, index / _columns) * (_cell + _spacing);
        slots.push_back({corner, corner + _cell});
        // A child that takes no room still gets a slot, but the next child reuses the same cell.
        if (TakesRoom(*child)) ++index;
    }
}

Vec2 GridLayout::Extent() const {
    const auto count = std::ranges::count_if(Object().Children(), [](const auto& child) { return TakesRoom(*child); });
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With no children the
    // formula would yield minus the spacing, hence the clamp to 0.
    const Vec2 cells(std::min<long>(count, _columns), (count + _columns - 1) / _columns);
    return glm::max(cells * (_cell + _spacing) - _spacing, Vec2(0));
}

}  // namespace vantor
