#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Ribbon.h"

namespace vantor {

struct LineStyle {
    float width = 0.14f;    // world units, outline included
    float startScale = 1;   // of the width, at the first position
    float outline = 0.25f;  // the outline's share of the width
    Color startColor = WHITE;
    Color endColor = WHITE;
    Color coreColor{1, 1, 1, 0};  // a streak down the middle
    Color outlineColor = BLACK;
    float overFigures = 1;  // its opacity where it crosses a skinned mesh; below 1 only for opaque colours
};

/// Draws a smooth, round-ended, outlined ribbon through positions in world space, over the rest of the scene.
class LineRenderer final : public Drawable<LineRenderer> {
public:
    void Describe(Fields& fields) override;

    int PositionCount() const { return static_cast<int>(_positions.size()); }

    /// New positions are at the origin.
    void SetPositionCount(int count);

    /// Throw `std::out_of_range` for an index beyond the count.
    Vec3 GetPosition(int index) const { return _positions.at(index); }
    void SetPosition(int index, Vec3 position) { _positions.at(index) = position; }

    std::span<const Vec3> Positions() const { return _positions; }

    const LineStyle& Style() const { return _style; }

    /// The corners of the ribbon in world space, as the main camera sees it (or, without one, from far along -z).
    std::vector<Vec3> BakeMesh() const;

    void BuildRibbon(Ribbon& ribbon, Vec3 eye) const { ribbon.Build(_positions, _style.width, _style.startScale, eye); }

private:
    std::vector<Vec3> _positions;
    LineStyle _style;
};

}  // namespace vantor
