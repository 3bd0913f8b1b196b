#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vantor {

/// Puts the children into cells of the size "cell", "spacing" apart and "columns" to a row, from the top down. The grid
/// is centred between left and right, and the object grows to hold it with "padding" all round.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    Vec2 Measure(Vec2 size) const override;
    void Arrange(Vec2 size, std::vector<Rect>& slots) const override;

private:
    Vec2 Extent() const;

    Vec2 _cell{200};
    Vec2 _spacing{0};
    float _padding = 0;
    int _columns = 3;
};

}  // namespace vantor
