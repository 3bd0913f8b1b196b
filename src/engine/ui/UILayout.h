#pragma once

#include <span>
#include <vector>

#include "engine/ui/UIElement.h"

namespace vantor {

class Canvas;

/// Where every interface object is at one moment, and what is to be painted. Good until the game runs on.
class UILayout {
public:
    struct Node {
        SceneObject* object = nullptr;
        UIPlacement placement;

        /// Whether the pixel lies in the object's rectangle at rest, and is not clipped away.
        bool Contains(Vec2 pixel) const;
    };

    void Clear();

    /// Lays the canvas out, on top of what is there.
    void Append(const Canvas& canvas, Search search);

    /// From back to front.
    std::span<const Node> Nodes() const { return _nodes; }
    UIDrawList& DrawList() { return _drawList; }
    const UIDrawList& DrawList() const { return _drawList; }

    /// Null for an object that is not shown.
    const UIPlacement* Find(const SceneObject* object) const;

private:
    void Visit(SceneObject& object, UIPlacement placement, Rect slot, Search search);

    std::vector<Node> _nodes;
    UIDrawList _drawList;
    std::vector<Rect> _slots;  // a stack: those of each layout group on the way down
    std::vector<const UIElement*> _elements;
    const SceneObject* _root = nullptr;  // a canvas below it is laid out by itself
};

}  // namespace vantor
