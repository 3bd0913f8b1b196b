#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vantor {

/// Gives each active child of its object a slot, which stands for the parent's rectangle in that child's layout.
class LayoutGroup : public Component {
public:
    /// The size that the object takes when its `RectTransform` says `size`.
    virtual Vec2 Measure(Vec2 size) const = 0;

    /// Appends a slot for every child, the inactive ones too, which take up no room.
    virtual void Arrange(Vec2 size, std::vector<Rect>& slots) const = 0;

protected:
    static bool TakesRoom(const SceneObject& child) { return child.IsActiveSelf() && !child.IsAwaitingDestruction(); }
};

}  // namespace vantor
