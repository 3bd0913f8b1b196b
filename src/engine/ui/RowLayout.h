#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vantor {

/// Puts the children side by side, or with "vertical" one below the other, "spacing" apart.
///
/// A child with a size of its own along the row keeps it, and the others share what is left equally. "align" places a
/// row that leaves room: 0 at the start, 1 at the end. With "grow" the object gets long enough to hold the row.
class RowLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    Vec2 Measure(Vec2 size) const override;
    void Arrange(Vec2 size, std::vector<Rect>& slots) const override;

private:
    struct Demand {
        float length = 0;  // of the children with a size of their own, and of all the gaps
        int sharers = 0;
    };

    Demand Tally() const;
    float OwnLength(const SceneObject& child) const;
    int Axis() const { return _vertical ? 1 : 0; }

    bool _vertical = false;
    bool _grow = false;
    float _spacing = 0;
    float _align = 0.5f;
};

}  // namespace vantor
